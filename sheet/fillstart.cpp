/*
 * Finds where a fill of a kind's labels begins by walking the kind's page numbers from the highest
 * down, reading each page until one holds text or cannot be read.
 */
#include "sheet/fillstart.h"

#include <algorithm>

namespace FillStart {

namespace {

// The number of the last cell that holds text, 0 for none.
int lastFilledCell(const SheetPage::Cells &cells)
{
    for (int cell = SheetPage::CellCount; cell >= 1; --cell) {
        const QStringList &lines = cells[cell - 1];
        if (std::any_of(lines.begin(), lines.end(),
                        [](const QString &line) { return !line.isEmpty(); }))
            return cell;
    }
    return 0;
}

Place after(int page, int cell)
{
    // Past the last cell the fill moves to cell 1 of the next page, e.g. page 4 cell 70 gives page
    // 5 cell 1.
    return cell < SheetPage::CellCount ? Place{page, cell + 1} : Place{page + 1, 1};
}

} // namespace

Place afterLastFilled(const PageSource &pages, int kind)
{
    const QList<int> numbers = pages.pageNumbers(kind);
    for (auto last = numbers.crbegin(); last != numbers.crend(); ++last) {
        const int page = *last;
        // Numbers below 1 end the search; if it ends without a filled page, the default Place is
        // page 1 cell 1.
        if (page < 1)
            break;
        const SheetPage::PageRead read = pages.read(kind, page);
        // The page's labels are unknown, so the whole next page is taken instead.
        if (read.unreadable)
            return Place{page + 1, 1};
        if (const int cell = lastFilledCell(read.cells))
            return after(page, cell);
    }
    return {};
}

} // namespace FillStart
