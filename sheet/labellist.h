#pragma once

#include "sheet/pagesource.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The labels of a kind as a list to export: a header row naming the
// editing dialog's fields and then "頁" and "格", and one row a label in
// page and cell order with its fields in the dialog's order and its page
// and cell last. Empty cells are left out. 匯入名單 reads such a list back
// into the same labels.
namespace LabelList {

QStringList header(int kind);

// A page that could not be read, left out of the list.
struct PageProblem {
    int page = 0;
    QString reason;
};

struct Collected {
    QList<QStringList> rows; // the header first
    int labels = 0;
    QList<PageProblem> unreadable;
    bool cancelled = false;
};

// Told the pages read and in all before each page; false stops it.
using Progress = std::function<bool(int done, int total)>;

// The pages of `kind` from `from` to `to` that have a file or are shown.
QList<int> pagesBetween(const PageSource &pages, int kind, int from, int to);

// The labels of those pages as read from `pages` (the shown one as edited).
Collected collect(const PageSource &pages, int kind, const QList<int> &numbers,
                  const Progress &progress = {});

} // namespace LabelList
