#pragma once

#include "composition/composedpage.h"

// Marks laid out on a page so that they print and stay legible. Every
// hairline of a check sheet runs across or down the page.

// The four edges of `box` as hairlines.
QList<QLineF> edgesOf(const QRectF &box);

// Hairlines give way to figures: each is cut `clearance` (report units)
// short of any figure's box it would cross.
void clearFigures(PageMarks &marks, double clearance);

// Only what lies inside `area` is kept: hairlines are cut at its border;
// figures whose box and outlines that reach outside it are left out.
void keepInside(PageMarks &marks, const QRectF &area);
