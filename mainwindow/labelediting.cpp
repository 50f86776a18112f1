/*
 * Joins one cell of the PageDocument to the LabelDialog. show converts the cell's lines into the
 * kind's fields and also passes the label before it for 同上. edit runs the dialog modally. store
 * turns the fields back into lines and records them as one document edit, only when they differ
 * from the cell. Kind 3 gets seat handling: a filled seat is announced, and an empty cell after a
 * seat starts with the following seat.
 */
#include "mainwindow/labelediting.h"

#include "document/pagedocument.h"
#include "editing/labeldialog.h"
#include "frontend/usermessages.h"
#include "sheet/labelfields.h"
#include "sheet/labelfill.h"
#include "sheet/sheetpage.h"

namespace {

constexpr int SeatKind = 3;

} // namespace

LabelEditing::LabelEditing(PageDocument &document, LabelDialog &dialog, QWidget *parent)
    : m_document(document)
    , m_dialog(dialog)
    , m_parent(parent)
{ }

QStringList LabelEditing::labelBefore(int number) const
{
    // This is the previous cell on the same page or, for cell 1, the last cell of the previous
    // page. Cell 1 of page 3 thus uses page 2's last cell, and cell 1 of page 1 gets an empty
    // list.
    if (number > 1)
        return m_document.cell(number - 1);
    if (m_document.page() > 1)
        return m_document.cellsOfPage(m_document.page() - 1)[SheetPage::CellCount - 1];
    return {};
}

void LabelEditing::show(int number)
{
    const int kind = m_document.kind();
    const QStringList &lines = m_document.cell(number);
    const QString seat = SheetPage::lineOf(lines, 1);
    if (kind == SeatKind && !seat.isEmpty())
        UserMessages::inform(m_parent, seat);
    // The cell's own fields are set first; an empty seat cell has them replaced just below.
    m_dialog.setFields(kind, fieldsFromCell(kind, lines));
    const QStringList before = labelBefore(number);
    m_dialog.setPreviousFields(fieldsFromCell(kind, before));
    // Seats are given out in order: an empty cell after a seat offers the next one.
    if (kind == SeatKind && !m_document.hasText(number) && !SheetPage::lineOf(before, 0).isEmpty())
        m_dialog.setFields(kind, LabelFill::followingSeat(fieldsFromCell(kind, before)));
}

void LabelEditing::store(int number)
{
    const QStringList lines = cellFromFields(m_document.kind(), m_dialog.fields(m_document.kind()));
    // Comparing with the cell's stored lines keeps an unchanged save from adding a history step.
    if (!SheetPage::sameStoredLines(lines, m_document.cell(number)))
        m_document.edit({{number, lines}}, QStringLiteral("編輯標籤"));
}

bool LabelEditing::isOpen() const
{
    return m_dialog.isVisible();
}

bool LabelEditing::edit(int number, const QString &typed)
{
    show(number);
    if (!typed.isEmpty())
        m_dialog.startWith(typed);
    // Any result other than SaveResult leaves the cell untouched and returns false.
    if (m_dialog.exec() != LabelDialog::SaveResult)
        return false;
    store(number);
    return true;
}
