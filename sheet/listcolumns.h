#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Which column of a list goes to which field of a label kind. A first row
// that names fields ("姓名", "住址", "農曆生日") is a header, and each field
// takes the column whose header names it, whatever the order; the fields no
// header names take the columns left, in order.
namespace ListColumns {

// Kind 3 also takes the seat as one text, after the name.
constexpr int SeatField = 1;

// The last two columns of an exported list: where each label stood.
const QString PageCaption = QStringLiteral("頁");
const QString CellCaption = QStringLiteral("格");

// The page and cell columns a header names, both or none.
struct PlaceColumns {
    int page = -1;
    int cell = -1;
    bool found() const { return page >= 0 && cell >= 0; }
};
PlaceColumns placeColumns(const QStringList &header);

// The fields a column can go to: the editing dialog's, in its order, and
// for kind 3 the seat text at SeatField.
QStringList fieldCaptions(int kind);

// The field (an index into fieldCaptions) that `header` names, blanks
// aside, by its caption or a word lists use for it; -1 for none.
int fieldNamed(int kind, const QString &header);

// `firstRow` names a field of the kind: no devotee is called that.
bool namesFields(int kind, const QStringList &firstRow);

// The column each field takes, -1 for none, of a list of `columns`
// columns whose first row is `header` (empty when the first row is data);
// the page and cell columns the header names are left to placeColumns.
// Kind 3 takes either the seat text or its parts: the one a header names,
// else the seat text from a list of two columns and the parts from others.
QList<int> chooseColumns(int kind, const QStringList &header, int columns);

// A row's values in the editing dialog's field order for the columns
// chosen (kind 3: the seat text when a column is chosen for it, else zone,
// row and number), as LabelFill reads them.
QStringList valuesOf(int kind, const QList<int> &chosen, const QStringList &fields);

} // namespace ListColumns
