// A print run of many pages: which pages it takes and from where, the order
// of their sheets, the status line, and output that is cancelled or fails
// leaving nothing behind.
#include "composition/labelfonts.h"
#include "composition/pageoutput.h"
#include "printrun/printrun.h"
#include "printrun/runpages.h"
#include "sheet/labelkinds.h"
#include "tests/common/filefixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The kind every run here uses; initTestCase checks that its stem is Stem, since page files are
// named from that stem.
constexpr int Kind = 2;
const QString Stem = QStringLiteral("地址");

// Puts the page and cell into each name, so sheetStarts can tell which page and cell a sheet
// begins with: 頁3名66 becomes 3:66.
QString nameOn(int page, int cell)
{
    return QStringLiteral("頁%1名%2").arg(page).arg(cell);
}

// Every cell gets three lines, the name first; cell numbers start at 1, array slots at 0.
SheetPage::Cells filledPage(int page)
{
    SheetPage::Cells cells;
    for (int cell = 1; cell <= SheetPage::CellCount; ++cell)
        cells[cell - 1] = {nameOn(page, cell), QStringLiteral("民國%1年").arg(cell),
                           QStringLiteral("台北市%1號").arg(cell)};
    return cells;
}

// Kind 2 at the given top margin and a left margin of 5, with fixed fonts, so two runs differ only
// in the top margin.
LabelTemplate kindTwo(double topMarginMm)
{
    return *PrintRun::preparedTemplate(2, {topMarginMm, 5}, {QStringLiteral("標楷體"), 20, 0},
                                       {QStringLiteral("標楷體"), 8, 0},
                                       {QStringLiteral("標楷體"), 8, 0});
}

// The page and the first cell each sheet shows, as "page:cell".
QStringList sheetStarts(const SheetRun &run)
{
    QStringList starts;
    run.forEachSheet(1, run.sheetCount(), [&](const ComposedPage &sheet) {
        // Takes the first box of the sheet's first label, which is the name line filledPage wrote.
        const QString first = sheet.labels.first().boxes.first().text;
        starts.append(first.mid(1).replace(QStringLiteral("名"), QStringLiteral(":")));
        return true;
    });
    return starts;
}

} // namespace

class TestRunPages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Pages come from files in m_dir alone; shownAs also names a page whose cells come from the
    // screen instead of its file.
    PageSource files() const { return PageSource(QDir(m_dir.path())); }
    PageSource shownAs(int page, const SheetPage::Cells &cells) const
    {
        return PageSource(QDir(m_dir.path()), PageSource::Shown{Kind, page, cells});
    }

    // writePage gives nothing back on success, so anything it returns fails the test.
    void writePages(const QList<int> &pages) const
    {
        for (int page : pages)
            QVERIFY(!SheetPage::writePage(m_dir.filePath(SheetPage::pageFileName(Stem, page)),
                                          filledPage(page)));
    }

private Q_SLOTS:
    void initTestCase()
    {
        LabelFonts::installKaiSubstitution();
        QCOMPARE(labelKind(Kind)->stemText(), Stem);
    }

    // m_dir is shared by every test, so it is emptied first and no test sees another's pages.
    void init()
    {
        QDir dir(m_dir.path());
        for (const QString &file : dir.entryList(QDir::Files))
            dir.remove(file);
    }

    // At 3.41 mm from the top the last row of each page moves to a second
    // sheet, which follows its own page before the next page starts.
    void overflowSheetsFollowTheirPage()
    {
        // Pages 1 to 3 all present; the top margin of 3.41 pushes cells from 66 on to a second
        // sheet for each page, giving 6 sheets for 3 pages.
        writePages({1, 2, 3});
        const std::optional<PrintRun::RunPages> pages = PrintRun::collectPages(files(), Kind, 1, 3);
        QVERIFY(pages);
        const SheetRun::Built built = PrintRun::composeRun(kindTwo(3.41), *pages);
        QCOMPARE(built.status, CompositionStatus::Composed);
        QCOMPARE(sheetStarts(built.run),
                 QStringList({"1:1", "1:66", "2:1", "2:66", "3:1", "3:66"}));
        QCOMPARE(PrintRun::runSummary(*pages, built.run.sheetCount()),
                 QStringLiteral("第 1–3 頁，共 6 張"));
    }

    void emptyAndMissingPagesAreLeftOutAndNamed()
    {
        // Over pages 3 to 12: page 7 is written with no cells, 9 and 11 have no file, and 10 is a
        // folder; the missing ones count as empty, the folder as unreadable.
        writePages({3, 4, 5, 6, 8, 12});
        QVERIFY(!SheetPage::writePage(m_dir.filePath(SheetPage::pageFileName(Stem, 7)), {}));
        QDir(m_dir.path()).mkdir(SheetPage::pageFileName(Stem, 10)); // cannot be read as a file
        const std::optional<PrintRun::RunPages> pages =
            PrintRun::collectPages(files(), Kind, 3, 12);
        QVERIFY(pages);
        QCOMPARE(pages->empty, QList<int>({7, 9, 11}));
        QCOMPARE(pages->unreadable.size(), 1);
        QCOMPARE(pages->unreadable.first().number, 10);
        const SheetRun::Built built = PrintRun::composeRun(kindTwo(2), *pages);
        QCOMPARE(sheetStarts(built.run), QStringList({"3:1", "4:1", "5:1", "6:1", "8:1", "12:1"}));
        const QString summary = PrintRun::runSummary(*pages, built.run.sheetCount());
        // Only the start is compared: the reason for page 10 follows the bracket and is not fixed
        // text.
        QVERIFY2(summary.startsWith(QStringLiteral(
                     "第 3–12 頁，共 6 張，第 7、9、11 頁無資料，第 10 頁無法讀取（")),
                 qPrintable(summary));
    }

    // A page whose cells hold only blanks, ideographic spaces among them,
    // has nothing to print: it is left out like an empty one.
    void pageOfBlanksIsLeftOut_data()
    {
        QTest::addColumn<QString>("blank");
        QTest::newRow("ideographic space") << QStringLiteral("\u3000");
        QTest::newRow("spaces and a tab") << QStringLiteral("  \t ");
        QTest::newRow("mixed") << QStringLiteral(" \u3000\u3000 ");
    }

    // Page 2 is left out whether it comes from its file or from the screen.
    void pageOfBlanksIsLeftOut()
    {
        QFETCH(QString, blank);
        writePages({1, 3});
        SheetPage::Cells blanks;
        for (QStringList &cell : blanks)
            cell = {blank, QString(), blank};
        QVERIFY(!SheetPage::writePage(m_dir.filePath(SheetPage::pageFileName(Stem, 2)), blanks));
        const std::optional<PrintRun::RunPages> pages = PrintRun::collectPages(files(), Kind, 1, 3);
        QCOMPARE(pages->empty, QList<int>{2});
        QCOMPARE(sheetStarts(PrintRun::composeRun(kindTwo(2), *pages).run),
                 QStringList({"1:1", "3:1"}));
        const std::optional<PrintRun::RunPages> shown =
            PrintRun::collectPages(shownAs(2, blanks), Kind, 1, 3);
        QCOMPARE(shown->empty, QList<int>{2});
    }

    // The shown page comes from the cells on screen, even where its file
    // says otherwise or does not exist.
    void shownPageComesFromTheScreen()
    {
        writePages({2, 3});
        // Page 99's names stand in for unsaved cells shown as page 2, so a first cell of 99:1
        // proves they won over page 2's file.
        SheetPage::Cells unsaved = filledPage(99);
        const std::optional<PrintRun::RunPages> pages =
            PrintRun::collectPages(shownAs(2, unsaved), Kind, 2, 4);
        QCOMPARE(sheetStarts(PrintRun::composeRun(kindTwo(2), *pages).run),
                 QStringList({"99:1", "3:1"}));
        QCOMPARE(pages->empty, QList<int>{4});

        // Alone, the shown page prints even without text, as always.
        const std::optional<PrintRun::RunPages> alone =
            PrintRun::collectPages(shownAs(5, {}), Kind, 5, 5);
        QCOMPARE(alone->pages.size(), 1);
        // The last page is the first page plus the count minus one, with a count of 0 treated like
        // 1: 5+10−1 = 14.
        QCOMPARE(PrintRun::lastPageOfRun(5, 0), 5);
        QCOMPARE(PrintRun::lastPageOfRun(5, 1), 5);
        QCOMPARE(PrintRun::lastPageOfRun(5, 10), 14);
    }

    void cancelledPdfLeavesNoFile()
    {
        writePages({1, 2, 3});
        const std::optional<PrintRun::RunPages> pages = PrintRun::collectPages(files(), Kind, 1, 3);
        const SheetRun run = PrintRun::composeRun(kindTwo(2), *pages).run;
        const QString fresh = m_dir.filePath(QStringLiteral("new.pdf"));
        // The progress callback gets the sheets done and returns whether to go on; here it stops
        // at the second sheet, and the new file must not exist.
        const OutputResult cancelled =
            writeSheetsPdf(fresh, run, {}, [](int done, int) { return done < 2; });
        QCOMPARE(cancelled.status, OutputResult::Status::Cancelled);
        QVERIFY(!QFile::exists(fresh));

        const QString old = m_dir.filePath(QStringLiteral("old.pdf"));
        writeAll(old, "%PDF-1.4 kept");
        // Cancelled at once over an existing PDF: the old bytes stay and no other file matching
        // *.pdf* is left in the folder.
        const OutputResult replacing = writeSheetsPdf(old, run, {}, [](int, int) { return false; });
        QCOMPARE(replacing.status, OutputResult::Status::Cancelled);
        QCOMPARE(readAll(old), QByteArray("%PDF-1.4 kept"));
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("*.pdf*")}, QDir::Files),
                 QStringList{"old.pdf"});

        const OutputResult failed =
            writeSheetsPdf(QStringLiteral("/nonexistent-folder/x.pdf"), run, {});
        QCOMPARE(failed.status, OutputResult::Status::Failed);
        QCOMPARE(failed.failure.path, QStringLiteral("/nonexistent-folder/x.pdf"));
        QVERIFY(!failed.failure.reason.isEmpty());
    }

    void cancelledReadingGivesNothing()
    {
        // Cancelled after three of fifty pages, collecting gives back no result instead of the
        // pages read so far.
        QVERIFY(
            !PrintRun::collectPages(files(), Kind, 1, 50, [](int done, int) { return done < 3; }));
    }
};

QTEST_MAIN(TestRunPages)
#include "tst_runpages.moc"
