#pragma once

#include "composition/composedpage.h"

// A millimetre scale laid across a label's edge with its zero on the edge:
// laid over the stickers, the sticker's own edge falls on the number by
// which the print lies off it, which is what to add to that margin.
namespace AlignmentScale {

constexpr double ReachMm = 3; // from -3 to +3 mm
constexpr double StepMm = 0.5;
constexpr double FigurePointSize = 5; // "-3" and "-1" stand 2 mm apart on one side

enum class Reading {
    Downward, // across a top edge: the top margin
    Rightward, // across a left edge: the left margin
};

// Adds the scale whose zero lies at `zero`: its spine, a tick every half
// millimetre (longest at zero, longer at whole millimetres), the whole
// millimetres figured ("-3" to "3", even ones on one side of the spine and
// odd ones on the other, so that neighbours never touch) and "mm" past
// its positive end.
void add(PageMarks &marks, const QPointF &zero, Reading reading);

} // namespace AlignmentScale
