#include "sheet/fillstart.h"

#include "sheet/labelsearch.h"

#include <algorithm>

namespace FillStart {

namespace {

// The kind's pages from the last down: those with a file, and the page
// shown even before its file exists.
QList<int> pagesFromTheLast(const PageSource &pages, int kind)
{
    QList<int> numbers = LabelSearch::pagesOf(pages.folder(), kind);
    if (const auto &shown = pages.shown(); shown && shown->kind == kind)
        numbers.append(shown->page);
    std::sort(numbers.begin(), numbers.end(), std::greater<>());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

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
    return cell < SheetPage::CellCount ? Place{page, cell + 1} : Place{page + 1, 1};
}

} // namespace

Place afterLastFilled(const PageSource &pages, int kind)
{
    for (const int page : pagesFromTheLast(pages, kind)) {
        if (page < 1)
            break;
        const SheetPage::PageRead read = pages.read(kind, page);
        if (read.unreadable)
            return Place{page + 1, 1};
        if (const int cell = lastFilledCell(read.cells))
            return after(page, cell);
    }
    return {};
}

} // namespace FillStart
