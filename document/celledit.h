#pragma once

#include "document/pagedocument.h"

#include <QList>
#include <QUndoCommand>

// New lines for some cells of the shown page, as one step of its undo
// history: a confirmed dialog, a clear, a cut, a paste or an import.
class CellEdit : public QUndoCommand
{
public:
    // Takes the cells' present lines as what undo brings back.
    CellEdit(PageDocument &document, const QList<PageDocument::Change> &changes,
             const QString &text);

    void undo() override;
    void redo() override;

private:
    PageDocument &m_document;
    QList<PageDocument::Change> m_before;
    QList<PageDocument::Change> m_after;
};
