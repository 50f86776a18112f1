#pragma once

#include <QString>
#include <QStringList>

class LabelDialog;
class PageDocument;
class QWidget;

// The editing dialog as a view of one cell of the document: the cell's
// lines shown as the kind's fields, what is saved stored as one edit of the
// document. Which cell is current, and where it moves after, is the grid's.
class LabelEditing
{
public:
    // `parent` is what the seat message is shown over.
    LabelEditing(PageDocument &document, LabelDialog &dialog, QWidget *parent);

    // Fills the dialog from cell `number` of the shown page, with the label
    // before it for 同上 and, for an empty seat cell after a seat, the next
    // seat. A seat cell tells its seat first.
    void show(int number);
    // Stores the dialog's fields in cell `number`: one step of the history
    // when they change what the cell holds.
    void store(int number);
    // The dialog, never opened inside itself: its type-ahead sends what is
    // typed meanwhile into its field.
    bool isOpen() const;
    // Shows cell `number`, starting with `typed`, and stores it when saved;
    // true then.
    bool edit(int number, const QString &typed);

private:
    QStringList labelBefore(int number) const;

    PageDocument &m_document;
    LabelDialog &m_dialog;
    QWidget *m_parent;
};
