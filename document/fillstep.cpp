#include "document/fillstep.h"

#include "document/pagedocument.h"

FillStep::FillStep(PageDocument &document, QList<Page> pages, const SheetPage::Cells &startShown,
                   int startCell, int endCell, const QString &text)
    : QUndoCommand(text)
    , m_document(document)
    , m_pages(std::move(pages))
    , m_startShown(startShown)
    , m_startCell(startCell)
    , m_endCell(endCell)
{ }

void FillStep::undo()
{
    const Page &start = m_pages.first();
    m_document.showWritten(start.page, m_startShown, start.before, m_startCell);
}

void FillStep::redo()
{
    const Page &last = m_pages.last();
    m_document.showWritten(last.page, last.after, last.after, m_endCell);
}
