#pragma once

#include "sheet/sheetpage.h"

#include <QList>

// Labels moved along a kind's pages as along one row of cells, page after
// page and cell 1 to 70 on each: a label inserted or deleted in the middle
// of a sorted list moves every label after it, gaps included, so the list
// stays in order across the sheets.
namespace LabelShift {

enum class Direction {
    Insert, // an empty label at the cell, the labels from it on one cell on
    Delete, // the label at the cell gone, the labels after it one cell back
};

// `pages` are the cells of consecutive pages, the first the page of `cell`
// (1..70), the last the kind's last page file. An insert that pushes the
// last label past the last page puts it on a page added at the end; a
// delete leaves empty the last cell the labels held. Nothing moves when no
// label is at or after `cell`.
QList<SheetPage::Cells> shifted(QList<SheetPage::Cells> pages, int cell, Direction direction);

} // namespace LabelShift
