// Finding a name in a folder of 1,000 full page files (250 of each kind,
// 70,000 labels), with full-width input.
#include "sheet/labelkinds.h"
#include "sheet/labelsearch.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int PagesPerKind = 250;

// Each name carries page * 100 + cell, so page 123's cell 5 holds 陳美玲12305, the name searched
// below in full-width digits.
SheetPage::Cells fullPage(int page)
{
    SheetPage::Cells cells;
    for (int i = 0; i < SheetPage::CellCount; ++i)
        cells[i] = {QStringLiteral("陳美玲%1").arg(page * 100 + i),
                    QStringLiteral("民國六十年三月五日吉時"),
                    QStringLiteral("台北市中正區重慶南路一段%1號").arg(i), QString()};
    return cells;
}

struct Folder {
    QTemporaryDir dir;

    // Writes pages 1 to PagesPerKind for every kind; the first writePage call giving a true result
    // ends it with false.
    bool fill() const
    {
        for (int kind = FirstKind; kind <= LastKind; ++kind) {
            for (int page = 1; page <= PagesPerKind; ++page) {
                const QString name = SheetPage::pageFileName(labelKind(kind)->stemText(), page);
                if (SheetPage::writePage(dir.filePath(name), fullPage(page)))
                    return false;
            }
        }
        return true;
    }
};

void BM_FindInThousandPages(benchmark::State &state)
{
    // Static, so the files are written once for all repetitions and the temporary folder lasts
    // until the program exits.
    static const Folder folder;
    static const bool filled = folder.fill();
    if (!filled)
        state.SkipWithError("fixture not written");
    // Built once outside the loop, so only the search is timed.
    const PageSource pages(QDir(folder.dir.path()), PageSource::Shown{1, 1, fullPage(1)});
    for (auto _ : state) {
        const LabelSearch::Result result =
            LabelSearch::search(pages, QStringLiteral("陳美玲１２３０５"));
        // One hit per kind is expected, from each kind's page 123.
        if (result.hits.size() != LastKind)
            state.SkipWithError("wrong hit count");
        benchmark::DoNotOptimize(result);
    }
}
// The pages are read on worker threads: count their time too.
BENCHMARK(BM_FindInThousandPages)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
