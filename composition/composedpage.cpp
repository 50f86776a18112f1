/*
 * Measures centred figures, turns page positions into millimetres from the paper corner, and finds
 * label boxes and cut labels on a composed page.
 */
#include "composition/composedpage.h"

#include "composition/reportunits.h"

#include <QFontMetricsF>

#include <algorithm>

QFont figureFont(double pointSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QRectF figureBox(const CentredFigure &figure)
{
    // Measured in whole pixels at 600 dpi, which no screen setting changes.
    constexpr double DotsPerInch = 600;
    QFont font = figureFont(figure.pointSize);
    // The pixel size overrides the point size, so the metrics are taken at 600 dpi: a 10 pt figure
    // gets qRound(10 * 600 / 72) = 83 pixels.
    font.setPixelSize(qRound(figure.pointSize * DotsPerInch / 72));
    const QFontMetricsF metrics(font);
    // Dividing by the dots per report unit at 600 dpi turns the pixel measure back into report
    // units.
    const QSizeF size = QSizeF(metrics.horizontalAdvance(figure.text), metrics.height())
        / ReportUnits::dotsPerUnit(DotsPerInch);
    return QRectF(figure.centre - QPointF(size.width(), size.height()) / 2, size);
}

QPointF millimetresFromPaperCorner(const ComposedPage &page, const QPointF &units)
{
    // The page origin lies at the left and top margin, so adding the margins gives the distance
    // from the paper corner.
    return {page.paper.leftMarginMm + ReportUnits::toMm(units.x()),
            page.paper.topMarginMm + ReportUnits::toMm(units.y())};
}

QRectF labelBox(const ComposedPage &page, const PlacedLabel &label)
{
    return QRectF(label.position, page.labelSize);
}

bool PlacedLabel::isCut() const
{
    return std::any_of(boxes.cbegin(), boxes.cend(),
                       [](const ComposedTextBox &box) { return box.cut; });
}

int ComposedPage::cutLabelCount() const
{
    return int(std::count_if(labels.cbegin(), labels.cend(),
                             [](const PlacedLabel &label) { return label.isCut(); }));
}
