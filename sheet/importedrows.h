#pragma once

#include "sheet/labelfill.h"

#include <QList>
#include <QStringList>

// The rows of a list import before they fill: birth data written out as
// the editing dialog writes it (BirthText), and the source rows the user
// should look at afterwards, for the import's summary: birth data left as
// it came, and text that lost characters (a spreadsheet saving a CSV in
// Big5 writes "?" for 堃, 喆, 温 or 䶵).
namespace ImportedRows {

struct Prepared {
    QList<LabelFill::Row> rows; // values in the editing dialog's field order
    // Birth data with digits that is no date BirthText writes out: stored
    // as it came.
    QList<int> birthsAsGiven;
    QList<int> lostCharacters; // rows holding "?" or U+FFFD, characters lost
};

Prepared prepare(int kind, QList<LabelFill::Row> rows);

// Lines for the import's summary naming those rows (the first few and how
// many); none when there is nothing to look at.
QStringList notes(const Prepared &prepared);

} // namespace ImportedRows
