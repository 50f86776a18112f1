#include "composition/alignmentscale.h"

#include "composition/reportunits.h"

#include <cmath>

namespace AlignmentScale {

namespace {

constexpr double ZeroTickMm = 4;
constexpr double WholeTickMm = 2;
constexpr double HalfTickMm = 1;
constexpr double FigureGapMm = 0.4; // from a tick's end to its figure

double mm(double millimetres)
{
    return ReportUnits::fromMm(millimetres);
}

double tickLengthMm(int halfSteps)
{
    if (halfSteps == 0)
        return ZeroTickMm;
    return halfSteps % 2 == 0 ? WholeTickMm : HalfTickMm;
}

// Half the room a figure takes in `direction` (a unit step across or down).
double halfExtent(const QString &text, const QPointF &direction)
{
    const QRectF box = figureBox({text, {}, FigurePointSize});
    return (std::abs(direction.x()) * box.width() + std::abs(direction.y()) * box.height()) / 2;
}

} // namespace

void add(PageMarks &marks, const QPointF &zero, Reading reading)
{
    const QPointF along = reading == Reading::Downward ? QPointF(0, 1) : QPointF(1, 0);
    const QPointF across(along.y(), along.x());
    marks.lines.append(QLineF(zero - along * mm(ReachMm), zero + along * mm(ReachMm)));
    const int reach = int(std::lround(ReachMm / StepMm));
    for (int step = -reach; step <= reach; ++step) {
        const QPointF at = zero + along * mm(step * StepMm);
        const double half = mm(tickLengthMm(step) / 2);
        marks.lines.append(QLineF(at - across * half, at + across * half));
        if (step % 2 != 0)
            continue;
        // Even figures beside the zero's long tick, odd ones on the other
        // side: each side's figures stand in one line.
        const int millimetres = step / 2;
        const QString text = QString::number(millimetres);
        const bool even = millimetres % 2 == 0;
        const double distance =
            mm((even ? ZeroTickMm : WholeTickMm) / 2 + FigureGapMm) + halfExtent(text, across);
        marks.figures.append({text, at + across * (even ? distance : -distance), FigurePointSize});
    }
    const QString unit = QStringLiteral("mm");
    const double beyond = mm(ReachMm + FigureGapMm) + halfExtent(unit, along);
    marks.figures.append({unit, zero + along * beyond, FigurePointSize});
}

} // namespace AlignmentScale
