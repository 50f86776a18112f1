/*
 * Reads a folder's pages, with one page optionally replaced by its edited cells held in memory.
 * pageNumbers and read both check that shown page before falling back to the page files.
 */
#include "sheet/pagesource.h"

#include "sheet/labelkinds.h"
#include "sheet/labelsearch.h"

#include <algorithm>

PageSource::PageSource(QDir folder, std::optional<Shown> shown)
    : m_folder(std::move(folder))
    , m_shown(std::move(shown))
{ }

bool PageSource::isShown(int kind, int page) const
{
    return m_shown && m_shown->kind == kind && m_shown->page == page;
}

QList<int> PageSource::pageNumbers(int kind) const
{
    QList<int> numbers = LabelSearch::pagesOf(m_folder, kind);
    // The shown page is merged in and the list re-sorted; for example, files 1, 2 and 5 with page
    // 3 shown give 1, 2, 3, 5.
    if (m_shown && m_shown->kind == kind && !numbers.contains(m_shown->page)) {
        numbers.append(m_shown->page);
        std::sort(numbers.begin(), numbers.end());
    }
    return numbers;
}

QString PageSource::path(int kind, int page) const
{
    return m_folder.filePath(SheetPage::pageFileName(labelKind(kind)->stemText(), page));
}

SheetPage::PageRead PageSource::read(int kind, int page) const
{
    // The cells in memory win even when a file exists, and they carry no unreadable reason.
    if (isShown(kind, page))
        return {m_shown->cells, std::nullopt};
    return SheetPage::readPageReporting(path(kind, page));
}
