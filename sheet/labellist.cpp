/*
 * Builds the rows of a kind's label list for export. pagesBetween narrows the PageSource's page
 * numbers to a range, and collect reads each of those pages through the same source. It emits the
 * header first, then one row for each cell that holds text. A page that cannot be read is recorded
 * and skipped, and a progress callback that returns false abandons the run.
 */
#include "sheet/labellist.h"

#include "sheet/labelfields.h"
#include "sheet/listcolumns.h"

#include <algorithm>

namespace LabelList {

namespace {

bool hasText(const QStringList &lines)
{
    return std::any_of(lines.begin(), lines.end(),
                       [](const QString &line) { return !line.isEmpty(); });
}

} // namespace

QStringList header(int kind)
{
    QStringList names;
    for (const DialogField &field : dialogFields(kind))
        names.append(field.captionText());
    // The page and cell captions come last, which is where placeColumns finds them when such a
    // list is read back.
    return names + QStringList{ListColumns::PageCaption, ListColumns::CellCaption};
}

QList<int> pagesBetween(const PageSource &pages, int kind, int from, int to)
{
    QList<int> numbers = pages.pageNumbers(kind);
    numbers.removeIf([from, to](int page) { return page < from || page > to; });
    return numbers;
}

Collected collect(const PageSource &pages, int kind, const QList<int> &numbers,
                  const Progress &progress)
{
    Collected collected;
    collected.rows.append(header(kind));
    for (qsizetype done = 0; done < numbers.size(); ++done) {
        // Cancelling discards everything gathered so far: the result has no header row, no labels
        // and no problems, only cancelled set.
        if (progress && !progress(int(done), int(numbers.size())))
            return {{}, 0, {}, true};
        const int page = numbers[done];
        const SheetPage::PageRead read = pages.read(kind, page);
        if (read.unreadable) {
            collected.unreadable.append({page, read.unreadable->reason});
            continue;
        }
        // Cells count from 1 in the row written, while the Cells array is indexed from 0.
        for (int cell = 1; cell <= SheetPage::CellCount; ++cell) {
            const QStringList &lines = read.cells[cell - 1];
            if (!hasText(lines))
                continue;
            collected.rows.append(fieldValues(kind, lines)
                                  + QStringList{QString::number(page), QString::number(cell)});
            ++collected.labels;
        }
    }
    return collected;
}

} // namespace LabelList
