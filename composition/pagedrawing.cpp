/*
 * Draws a composed page onto any paint device: first the text boxes of every placed label, then
 * the page's marks. drawComposedPage turns the device's logical dpi into dots per report unit and
 * moves every box and mark by the paper margins. It then takes off the unprintable offset, so
 * positions count from the paper corner and not from the printable area. drawBox sets the font,
 * ink and clip once per box and draws each line under a transform of its own; drawMarks draws
 * outlines, lines and figures with a one-dot pen.
 */
#include "composition/pagedrawing.h"

#include "composition/reportunits.h"
#include "composition/textlayout.h"
#include "composition/wincolor.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

namespace {

// Dots per report unit along each axis, kept apart because a printer's logical dpi can differ
// across and down.
struct DeviceScale {
    double x;
    double y;
};

void drawBox(QPainter &painter, const ComposedTextBox &box, const QRect &area, double dotsPerUnitY)
{
    const QFont font = TextLayout::labelFont(box.font);
    const QFontMetricsF metrics(font, painter.device());
    // The character height is the em; split it like the font's cell so that
    // the glyphs stand inside their line.
    const qreal characterDots = TextLayout::characterHeight(box.font.pointSize) * dotsPerUnitY;
    // The baseline's distance below a line's top: the rounded character height shared in the
    // font's ratio of ascent to descent. With 48 dots, ascent 18 and descent 6, it lies 48 * 18 /
    // 24 = 36 dots down.
    const qreal baseline =
        characterDots * metrics.ascent() / (metrics.ascent() + metrics.descent());
    const qreal pitch = TextLayout::linePitch(box.font.pointSize, box.lineSet) * dotsPerUnitY;
    // The block's height is the line count times the pitch, which includes the spacing after the
    // last line, so a bottom-aligned block keeps that spacing below its last line.
    const int top = TextLayout::blockTop(area, box.lines.size() * pitch, box.alignment);

    const qreal widthScale = TextLayout::widthScale(box.font);

    painter.save();
    painter.setFont(font);
    painter.setPen(WinColor::inkColor(box.font.color));
    painter.setClipRect(area, Qt::IntersectClip);
    const QTransform boxTransform = painter.transform();
    for (qsizetype i = 0; i < box.lines.size(); ++i) {
        const QString &line = box.lines[i];
        // The advance is measured at the face's full width, so it is scaled to the condensed width
        // first; unscaled, centred and right-aligned condensed lines would stand too far left.
        const int left =
            TextLayout::lineLeft(area, metrics.horizontalAdvance(line) * widthScale, box.alignment);
        // Each line's offset is rounded from i times the pitch rather than summed from rounded
        // pitches, so rounding does not add up down a long block.
        const double lineTop = top + ReportUnits::roundHalfEven(i * pitch);
        // Every line starts again from the transform saved before the loop, because translate and
        // scale add to the current one; without this the second line would be placed relative to
        // the first and scaled twice.
        painter.setTransform(boxTransform);
        painter.translate(left, lineTop + baseline);
        // The condensing is done by the painter's scale, since the font carries no stretch of its
        // own.
        painter.scale(widthScale, 1);
        painter.drawText(QPointF(0, 0), line);
    }
    painter.restore();
}

// Hairlines at their dots from the paper corner, one device dot wide on any
// device, and figures centred on their points by the font's own box.
void drawMarks(QPainter &painter, const PageMarks &marks, const QPointF &origin,
               const DeviceScale &scale, QPoint unprintableOffset)
{
    // Turns a point in report units, counted from the margins, into device dots from the paper
    // corner, less the unprintable offset.
    const auto dots = [&](const QPointF &units) {
        return QPointF(ReportUnits::toDots(units.x() + origin.x(), scale.x),
                       ReportUnits::toDots(units.y() + origin.y(), scale.y))
            - unprintableOffset;
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A pen of width 0 is Qt's cosmetic pen, one device pixel wide whatever the transform, and
    // with antialiasing off it covers whole dots.
    painter.setPen(QPen(marks.colour, 0));
    painter.setBrush(Qt::NoBrush);
    for (const QRectF &outline : marks.outlines)
        painter.drawRect(QRectF(dots(outline.topLeft()), dots(outline.bottomRight())));
    for (const QLineF &line : marks.lines)
        painter.drawLine(QLineF(dots(line.p1()), dots(line.p2())));
    for (const CentredFigure &figure : marks.figures) {
        const QFont font = figureFont(figure.pointSize);
        const QFontMetricsF metrics(font, painter.device());
        const QPointF centre((figure.centre.x() + origin.x()) * scale.x,
                             (figure.centre.y() + origin.y()) * scale.y);
        painter.setFont(font);
        // The text moves left by half its advance, and its baseline goes (ascent - descent) / 2
        // below the centre, which centres the span from ascent to descent. With ascent 30 and
        // descent 10, the baseline lies 10 below, the top 20 above and the bottom 20 below.
        painter.drawText(centre - unprintableOffset
                             + QPointF(-metrics.horizontalAdvance(figure.text) / 2,
                                       (metrics.ascent() - metrics.descent()) / 2),
                         figure.text);
    }
    painter.restore();
}

} // namespace

void drawComposedPage(QPainter &painter, const ComposedPage &page, QPoint unprintableOffset)
{
    const QPaintDevice *device = painter.device();
    const DeviceScale scale{ReportUnits::dotsPerUnit(device->logicalDpiX()),
                            ReportUnits::dotsPerUnit(device->logicalDpiY())};
    const QPointF origin(ReportUnits::fromMm(page.paper.leftMarginMm),
                         ReportUnits::fromMm(page.paper.topMarginMm));

    for (const PlacedLabel &label : page.labels) {
        for (const ComposedTextBox &box : label.boxes) {
            // Text of 0 points has no height and shows nothing.
            if (box.lines.isEmpty() || TextLayout::characterDotsAt600(box.font.pointSize) <= 0)
                continue;
            // The box is moved by the margins and turned into dots first, and only then shifted by
            // the unprintable offset in whole dots, so its rounding is the same on every device.
            const QRect area =
                TextLayout::textArea(box.rect.translated(origin), scale.x, scale.y, box.lineSet);
            drawBox(painter, box, area.translated(-unprintableOffset), scale.y);
        }
    }
    // Marks are drawn after all labels, so they paint over any text they overlap.
    if (!page.marks.isEmpty())
        drawMarks(painter, page.marks, origin, scale, unprintableOffset);
}
