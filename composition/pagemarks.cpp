/*
 * Trims the hairlines, figures and outlines of a page's marks. Each hairline becomes a Span:
 * horizontal when its change in x exceeds its change in y, with its ends sorted along that
 * direction. A span is cut against a box's Extent and its pieces are turned back into lines.
 * clearFigures cuts every line around each figure's widened box in turn, and keepInside clips
 * lines to an area and drops figures and outlines that are not wholly inside it.
 */
#include "composition/pagemarks.h"

#include <algorithm>

namespace {

// A hairline as the span it covers along its own direction, at its place
// across it.
struct Span {
    bool horizontal;
    double at;
    double from;
    double to;

    QLineF line() const { return horizontal ? QLineF(from, at, to, at) : QLineF(at, from, at, to); }
    // A piece of zero or negative length is empty, so a cut that leaves nothing before or after
    // the box yields no line.
    bool isEmpty() const { return to <= from; }
};

Span spanOf(const QLineF &line)
{
    // Equal changes in x and y, a single point among them, count as vertical.
    const bool horizontal = qAbs(line.dy()) < qAbs(line.dx());
    const double from = horizontal ? line.x1() : line.y1();
    const double to = horizontal ? line.x2() : line.y2();
    // QLineF(30, 5, 10, 5) becomes a horizontal span at 5, from 10 to 30.
    return {horizontal, horizontal ? line.y1() : line.x1(), std::min(from, to), std::max(from, to)};
}

// The extent of `box` along and across a span's direction.
struct Extent {
    double alongFrom;
    double alongTo;
    double acrossFrom;
    double acrossTo;
};

Extent extentOf(const QRectF &box, bool horizontal)
{
    if (horizontal)
        return {box.left(), box.right(), box.top(), box.bottom()};
    return {box.top(), box.bottom(), box.left(), box.right()};
}

// The pieces of `line` that do not cross `box`.
QList<QLineF> around(const QLineF &line, const QRectF &box)
{
    const Span span = spanOf(line);
    const Extent extent = extentOf(box, span.horizontal);
    // A line that runs beside the box comes back whole and with its own direction; a line lying
    // exactly on the box's edge counts as crossing it.
    if (span.at < extent.acrossFrom || span.at > extent.acrossTo)
        return {line};
    QList<QLineF> pieces;
    // The part before the box and the part after it. A span from 0 to 100 against a box from 40 to
    // 60 gives 0–40 and 60–100; against a box from -10 to 20 only 20–100 is left.
    for (const Span piece :
         {Span{span.horizontal, span.at, span.from, std::min(span.to, extent.alongFrom)},
          Span{span.horizontal, span.at, std::max(span.from, extent.alongTo), span.to}}) {
        if (!piece.isEmpty())
            pieces.append(piece.line());
    }
    return pieces;
}

} // namespace

QList<QLineF> edgesOf(const QRectF &box)
{
    return {QLineF(box.topLeft(), box.topRight()), QLineF(box.bottomLeft(), box.bottomRight()),
            QLineF(box.topLeft(), box.bottomLeft()), QLineF(box.topRight(), box.bottomRight())};
}

void clearFigures(PageMarks &marks, double clearance)
{
    // Each figure cuts the lines left by the figures before it, so a line crossing two figures
    // ends in three pieces.
    for (const CentredFigure &figure : std::as_const(marks.figures)) {
        const QRectF keepOut =
            figureBox(figure).adjusted(-clearance, -clearance, clearance, clearance);
        QList<QLineF> kept;
        for (const QLineF &line : std::as_const(marks.lines))
            kept.append(around(line, keepOut));
        marks.lines = kept;
    }
}

void keepInside(PageMarks &marks, const QRectF &area)
{
    QList<QLineF> kept;
    for (const QLineF &line : std::as_const(marks.lines)) {
        const Span span = spanOf(line);
        const Extent extent = extentOf(area, span.horizontal);
        const Span inside{span.horizontal, span.at, std::max(span.from, extent.alongFrom),
                          std::min(span.to, extent.alongTo)};
        // Lines off the area across their direction, or with nothing inside it, are dropped; a
        // line on the area's border is kept.
        if (span.at >= extent.acrossFrom && span.at <= extent.acrossTo && !inside.isEmpty())
            kept.append(inside.line());
    }
    marks.lines = kept;
    // QRectF::contains of a rectangle asks for the whole box, so a figure that only overhangs the
    // area is left out.
    marks.figures.removeIf(
        [&area](const CentredFigure &figure) { return !area.contains(figureBox(figure)); });
    marks.outlines.removeIf([&area](const QRectF &outline) { return !area.contains(outline); });
}
