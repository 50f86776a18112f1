/*
 * Treats a kind's pages as one run of cells numbered from 0 across pages, so index 75 is page 1 of
 * the list, slot 5, when CellCount is 70. shifted copies each cell one place forward or back,
 * between the given cell and the last cell holding text.
 */
#include "sheet/labelshift.h"

#include <algorithm>

namespace LabelShift {

namespace {

bool holdsText(const QStringList &cell)
{
    return std::any_of(cell.begin(), cell.end(),
                       [](const QString &line) { return !line.isEmpty(); });
}

// The cell of `pages` at `index`, counted over every page from 0.
QStringList &at(QList<SheetPage::Cells> &pages, qsizetype index)
{
    return pages[index / SheetPage::CellCount][index % SheetPage::CellCount];
}

// The index of the last cell that holds text, -1 for none.
qsizetype lastLabel(const QList<SheetPage::Cells> &pages)
{
    for (qsizetype page = pages.size() - 1; page >= 0; --page) {
        const SheetPage::Cells &cells = pages[page];
        const auto filled = std::find_if(cells.rbegin(), cells.rend(), holdsText);
        if (filled != cells.rend())
            return page * SheetPage::CellCount + (cells.rend() - filled) - 1;
    }
    return -1;
}

} // namespace

QList<SheetPage::Cells> shifted(QList<SheetPage::Cells> pages, int cell, Direction direction)
{
    const qsizetype start = cell - 1;
    const qsizetype last = lastLabel(pages);
    if (last < start)
        return pages;
    const QStringList empty(SheetPage::StoredLines);
    if (direction == Direction::Insert) {
        // When the last label fills the very last cell, a blank page is appended first so that
        // index last+1 exists.
        if (last + 1 == pages.size() * SheetPage::CellCount) {
            SheetPage::Cells added;
            added.fill(empty);
            pages.append(added);
        }
        // Copying runs from the end backwards so that no label is overwritten before it has moved
        // on.
        for (qsizetype index = last; index >= start; --index)
            at(pages, index + 1) = at(pages, index);
        at(pages, start) = empty;
    } else {
        for (qsizetype index = start; index < last; ++index)
            at(pages, index) = at(pages, index + 1);
        at(pages, last) = empty;
    }
    return pages;
}

} // namespace LabelShift
