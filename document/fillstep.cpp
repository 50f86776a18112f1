/*
 * Keeps a fill's pages and switches the document's view between the step's start and its end; undo
 * and redo here write no files.
 */
#include "document/fillstep.h"

#include "document/pagedocument.h"

#include <algorithm>

FillStep::FillStep(PageDocument &document, QList<Page> pages, const SheetPage::Cells &startShown,
                   int startCell, Place end, const QString &text)
    : QUndoCommand(text)
    , m_document(document)
    , m_pages(std::move(pages))
    , m_startShown(startShown)
    , m_startCell(startCell)
    , m_end(end)
{ }

void FillStep::undo()
{
    const Page &start = m_pages.first();
    // Undo shows the start page with its cells as they were shown, and with its file's former
    // contents as what is stored.
    m_document.showWritten(start.page, m_startShown, start.before, m_startCell);
}

void FillStep::redo()
{
    // m_end.page has to be one of the step's pages. Redo shows that page's new contents both as
    // shown and as stored, so it is not modified.
    const auto end = std::find_if(m_pages.cbegin(), m_pages.cend(),
                                  [this](const Page &page) { return page.page == m_end.page; });
    m_document.showWritten(end->page, end->after, end->after, m_end.cell);
}
