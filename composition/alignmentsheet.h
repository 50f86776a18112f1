#pragma once

#include "composition/composer.h"

#include <QColor>

// The alignment sheet: one sheet of a template's label grid at its margins,
// printed on plain paper and laid over a sheet of labels against the light.
// Every label shows as its outline with its record number and a cross at
// its centre. Millimetre scales lie across the top edges of the middle row
// and the left edges of the middle column, where stickers meet stickers far
// from the paper's edges, and one line says what to do with their reading.
// No ink comes nearer the paper's edges than InkInsetMm, where printers
// leave the paper blank.
namespace AlignmentSheet {

constexpr double NumberPointSize = 10;
constexpr double InkInsetMm = 4;

} // namespace AlignmentSheet

// The alignment sheet of `prepared` (its margins and paper set): the labels
// that fit on the first sheet, numbered in feed order, without text. Ends
// as NoRowFits when the margins leave no room for one row.
Composition composeAlignmentSheet(const LabelTemplate &prepared);

// The outline of every label box on `page`, to be drawn over it.
PageMarks labelOutlines(const ComposedPage &page, const QColor &colour);
