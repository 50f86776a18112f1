/*
 * Keeps one edit as the cells' lines before and after it, so undo and redo each apply a whole list
 * through the document.
 */
#include "document/celledit.h"

CellEdit::CellEdit(PageDocument &document, const QList<PageDocument::Change> &changes,
                   const QString &text)
    : QUndoCommand(text)
    , m_document(document)
    , m_after(changes)
{
    // The lines before are taken here, because QUndoStack::push calls redo at once and would
    // otherwise record the new lines.
    for (const PageDocument::Change &change : changes)
        m_before.append({change.cell, document.cell(change.cell)});
}

void CellEdit::undo()
{
    m_document.apply(m_before);
}

void CellEdit::redo()
{
    m_document.apply(m_after);
}
