#include "sheet/pagesource.h"

#include "sheet/labelkinds.h"

PageSource::PageSource(QDir folder, std::optional<Shown> shown)
    : m_folder(std::move(folder))
    , m_shown(std::move(shown))
{ }

bool PageSource::isShown(int kind, int page) const
{
    return m_shown && m_shown->kind == kind && m_shown->page == page;
}

QString PageSource::path(int kind, int page) const
{
    return m_folder.filePath(SheetPage::pageFileName(labelKind(kind)->stemText(), page));
}

SheetPage::PageRead PageSource::read(int kind, int page) const
{
    if (isShown(kind, page))
        return {m_shown->cells, std::nullopt};
    return SheetPage::readPageReporting(path(kind, page));
}
