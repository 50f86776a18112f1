#pragma once

#include "sheet/pagesource.h"

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

// Finding text in the labels of every page of every kind in a folder.
// Page files are only read, each once.
namespace LabelSearch {

struct Hit {
    int kind = 0;
    int page = 0;
    int cell = 0; // 1 to 70
    QStringList lines; // the label's lines that hold text
};

struct Result {
    QList<Hit> hits; // by kind, then page, then cell
    QStringList unreadableFiles; // page files that exist but could not be read
};

// Case and the full-width and half-width forms folded away (compatibility
// normalisation), so that "ＷＡＮＧ　１" finds "wang 1".
QString folded(QStringView text);

// The page numbers that have a file of the kind in `folder`, ascending;
// also those the user may not read, whose readers then say so. `entries`
// says which entries under a page file's name count.
QList<int> pagesOf(const QDir &folder, int kind, QDir::Filters entries = QDir::Files);

// Every label of every page of `pages` with a line that holds `text`,
// folded; none for blank text.
Result search(const PageSource &pages, const QString &text);

} // namespace LabelSearch
