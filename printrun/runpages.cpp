/*
 * Gathers the pages of one print run and turns them into sheets and a status line. collectPages
 * reads each page from first to last and sorts it into printable, empty or unreadable; composeRun
 * builds one composer per printable page and hands them all to SheetRun::compose; runSummary
 * reports the span, the sheet count and the pages left out.
 */
#include "printrun/runpages.h"

#include "document/cellsfeed.h"

namespace PrintRun {

namespace {

// "3–5、7、9–10": runs of consecutive numbers joined.
QString numberRuns(const QList<int> &numbers)
{
    QStringList parts;
    // The index advances a whole run at a time: end stops at the last number that continues the
    // run from i, so 3, 4, 5, 7 gives end 2 at i 0, written "3–5", then i 3 gives "7".
    for (qsizetype i = 0; i < numbers.size();) {
        qsizetype end = i;
        while (end + 1 < numbers.size() && numbers[end + 1] == numbers[end] + 1)
            ++end;
        parts.append(end == i ? QString::number(numbers[i])
                              : QStringLiteral("%1–%2").arg(numbers[i]).arg(numbers[end]));
        i = end + 1;
    }
    return parts.join(u'、');
}

} // namespace

int lastPageOfRun(int shown, int count)
{
    // Counts 0 and 1 both clamp to 1, so shown 3 with count 0 gives 3 and count 10 gives 12;
    // counts above MaxPagesInRun are capped.
    return shown + std::clamp(count, 1, MaxPagesInRun) - 1;
}

bool hasText(const SheetPage::Cells &cells)
{
    for (const QStringList &cell : cells) {
        for (const QString &line : cell) {
            if (!line.trimmed().isEmpty())
                return true;
        }
    }
    return false;
}

std::optional<RunPages> collectPages(const PageSource &pages, int kind, int first, int last,
                                     const SheetRun::Progress &progress)
{
    RunPages run{first, last, {}, {}, {}};
    for (int number = first; number <= last; ++number) {
        const SheetPage::PageRead read = pages.read(kind, number);
        if (read.unreadable)
            run.unreadable.append({number, read.unreadable->reason});
        else if (hasText(read.cells) || (first == last && pages.isShown(kind, number)))
            run.pages.append({number, read.cells});
        else
            run.empty.append(number);
        // Progress is told pages done out of the total; a false answer stops the read and drops
        // what was gathered.
        if (progress && !progress(number - first + 1, last - first + 1))
            return std::nullopt;
    }
    return run;
}

SheetRun::Built composeRun(const LabelTemplate &prepared, const RunPages &pages,
                           const SheetRun::Progress &progress)
{
    QList<SheetRun::ComposePage> composers;
    for (const PageText &page : pages.pages) {
        // The lambda captures its own copies of the template and the page's cells, so it can run
        // after this loop has moved on.
        composers.append([prepared, cells = page.cells] {
            CellsFeed feed(cells);
            return composeLabelPages(prepared, feed);
        });
    }
    return SheetRun::compose(composers, progress);
}

QString pageSpanText(int first, int last)
{
    return first == last ? QStringLiteral("第 %1 頁").arg(first)
                         : QStringLiteral("第 %1–%2 頁").arg(first).arg(last);
}

QString runSummary(const RunPages &pages, int sheetCount)
{
    QStringList parts;
    parts.append(pageSpanText(pages.first, pages.last));
    parts.append(QStringLiteral("共 %1 張").arg(sheetCount));
    if (!pages.empty.isEmpty())
        parts.append(QStringLiteral("第 %1 頁無資料").arg(numberRuns(pages.empty)));
    for (const PageProblem &problem : pages.unreadable)
        parts.append(
            QStringLiteral("第 %1 頁無法讀取（%2）").arg(problem.number).arg(problem.reason));
    return parts.join(QStringLiteral("，"));
}

} // namespace PrintRun
