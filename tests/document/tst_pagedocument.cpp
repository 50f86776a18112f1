// The page document alone, without a window: what it loads, how edits and
// their history change it, what a save writes and when it may not.
#include "composition/labelfonts.h"
#include "document/cellsfeed.h"
#include "document/pagedocument.h"
#include "files/folderlock.h"
#include "printrun/printrun.h"
#include "sheet/datafolder.h"
#include "sheet/fillmarker.h"
#include "tests/common/workdir.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <algorithm>

namespace {

constexpr int NameKind = 1; // page files 姓名N.ini
constexpr int AddressKind = 2; // page files 地址N.ini

// A QByteArray so it can be concatenated straight into page-file bytes; at addressSheet(12) this
// address cuts its label, as fitJudgedWithTheSheet shows.
const QByteArray LongAddress = "台北市中正區重慶南路一段一二二號之三之四";

// Kind 2's sheet at its initial sizes but the name's.
std::optional<LabelTemplate> addressSheet(double nameSize)
{
    // Only the name's size varies between calls; the birth and address fonts stay at 8 and 6
    // points. The optional result goes straight to setFitSheet.
    const QString kai = QStringLiteral("標楷體");
    return PrintRun::preparedTemplate(AddressKind, {}, {kai, nameSize, 0}, {kai, 8, 0},
                                      {kai, 6, 0});
}

QByteArray section(int cell, const QByteArray &name)
{
    return '[' + QByteArray::number(cell) + "]\r\n0=" + name + "\r\n";
}

QList<int> changedCells(const QSignalSpy &spy)
{
    // Each changed signal carries a QList<int> of cells as its first argument; they are
    // concatenated in emission order, so tests compare order as well as membership.
    QList<int> cells;
    for (const QList<QVariant> &signal : spy)
        cells += signal.first().value<QList<int>>();
    return cells;
}

QList<LabelFill::Row> names(int count)
{
    // Rows are numbered from 1 and named after their number, so the name found in a cell shows
    // which row landed there: filling from cell 5 puts row 66 in cell 70.
    QList<LabelFill::Row> rows;
    for (int n = 1; n <= count; ++n)
        rows.append({n, {QStringLiteral("名字%1").arg(n)}});
    return rows;
}

// Line 0 of `cell` as the page file holds it.
QString nameIn(const WorkDir &dir, const QString &file, int cell)
{
    // readPage returns cells indexed from 0 while cells are numbered from 1, hence cell - 1.
    return SheetPage::lineOf(SheetPage::readPage(dir.path(file))[cell - 1], 0);
}

// Every pass of page writes at once, without a progress to stop it.
PageDocument::PagesWritten allAtOnce(const PageDocument::Pass &pass)
{
    return pass({});
}

} // namespace

class TestPageDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsThePageOfTheKind()
    {
        WorkDir dir({{QStringLiteral("地址3.ini"), section(7, "陳美玲")}});
        DataFolder folder;
        PageDocument document(folder);
        QSignalSpy changed(&document, &PageDocument::changed);
        QSignalSpy shown(&document, &PageDocument::pageShown);
        // load returns a FileResult that is empty on success and dereferenceable on failure, so
        // success reads as !load.
        QVERIFY(!document.load(AddressKind, 3));
        QCOMPARE(document.kind(), AddressKind);
        QCOMPARE(document.stem(), QStringLiteral("地址"));
        QCOMPARE(document.page(), 3);
        QCOMPARE(document.fileName(), QStringLiteral("地址3.ini"));
        QCOMPARE(SheetPage::lineOf(document.cell(7), 0), QStringLiteral("陳美玲"));
        QVERIFY(document.hasText(7));
        QVERIFY(!document.hasText(8));
        QVERIFY(!document.isModified());
        QVERIFY(!document.isUnreadable());
        // Every cell is new to the grid.
        QCOMPARE(changedCells(changed).size(), SheetPage::CellCount);
        // A single pageShown carries the loaded page number as its first argument.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().first().toInt(), 3);
    }

    void editUndoAndRedo()
    {
        WorkDir dir({{QStringLiteral("姓名1.ini"), section(2, "王小明")}});
        DataFolder folder;
        PageDocument document(folder);
        QVERIFY(!document.load(NameKind, 1));
        QSignalSpy changed(&document, &PageDocument::changed);
        QSignalSpy stepShown(&document, &PageDocument::stepShown);

        // Each pair is a cell and its new lines; cell 2 given no lines is cleared, and the text
        // names the undo step.
        document.edit({{5, {QStringLiteral("林志明")}}, {2, {}}}, QStringLiteral("貼上"));
        QCOMPARE(document.cell(5), QStringList{QStringLiteral("林志明")});
        QVERIFY(!document.hasText(2));
        QVERIFY(document.isModified());
        // Only the cells the edit touched are told, and the first is shown.
        QCOMPARE(changedCells(changed), (QList<int>{5, 2}));
        // The shown step follows the order the edit lists its cells, so cell 5 comes before cell 2
        // despite its number.
        QCOMPARE(stepShown.last().first().toInt(), 5);
        QCOMPARE(document.undoStack()->undoText(), QStringLiteral("貼上"));

        changed.clear();
        document.undoStack()->undo();
        QVERIFY(!document.hasText(5));
        QCOMPARE(SheetPage::lineOf(document.cell(2), 0), QStringLiteral("王小明"));
        // Undoing back to the loaded state reads as unmodified again.
        QVERIFY(!document.isModified());
        QCOMPARE(changedCells(changed), (QList<int>{5, 2}));

        document.undoStack()->redo();
        QCOMPARE(document.cell(5), QStringList{QStringLiteral("林志明")});
        QVERIFY(document.isModified());

        // No change, no step.
        document.edit({}, QStringLiteral("清除標籤"));
        // The empty edit pushed nothing, so the stack still holds only the redone paste.
        QCOMPARE(document.undoStack()->count(), 1);
    }

    void anEditBackToTheFileIsNoChange()
    {
        WorkDir dir({{QStringLiteral("姓名1.ini"), section(2, "王小明")}});
        DataFolder folder;
        PageDocument document(folder);
        QVERIFY(!document.load(NameKind, 1));
        document.edit({{2, {QStringLiteral("林")}}}, QStringLiteral("編輯標籤"));
        // Four stored lines, three of them empty, read the same as one.
        document.edit({{2, {QStringLiteral("王小明")}}}, QStringLiteral("編輯標籤"));
        // Modification is judged by content against the file, not by the number of steps taken.
        QVERIFY(!document.isModified());
    }

    void saveWritesThePageAndEndsTheChange()
    {
        WorkDir dir;
        DataFolder folder;
        PageDocument document(folder);
        // Page 2 has no file yet; loading still succeeds and gives empty cells.
        QVERIFY(!document.load(AddressKind, 2));
        document.edit({{70, {QStringLiteral("王小明"), QString(), QStringLiteral("台北市")}}},
                      QStringLiteral("編輯標籤"));
        QVERIFY(!document.save());
        QVERIFY(!document.isModified());
        QVERIFY(dir.read(QStringLiteral("地址2.ini"))
                    .contains("[70]\r\n0=王小明\r\n1=\r\n2=台北市\r\n"));
        // Saved is saved: the history stays, and undo is a change again.
        document.undoStack()->undo();
        // Saving moves the unmodified point to the current step, so undoing past it counts as a
        // change.
        QVERIFY(document.isModified());
    }

    void loadEndsTheHistory()
    {
        WorkDir dir;
        DataFolder folder;
        PageDocument document(folder);
        QVERIFY(!document.load(NameKind, 1));
        document.edit({{1, {QStringLiteral("林")}}}, QStringLiteral("編輯標籤"));
        QVERIFY(!document.load(NameKind, 2));
        // Loading another page clears the history, and the unsaved edit to page 1 is dropped
        // without writing its file.
        QCOMPARE(document.undoStack()->count(), 0);
        QVERIFY(!document.isModified());
        // Nothing was saved on the way: that is the window's to ask.
        QVERIFY(!dir.exists(QStringLiteral("姓名1.ini")));
    }

    void cellsOfPage()
    {
        WorkDir dir({{QStringLiteral("姓名1.ini"), section(1, "第一頁")},
                     {QStringLiteral("姓名2.ini"), section(1, "第二頁")}});
        DataFolder folder;
        PageDocument document(folder);
        QVERIFY(!document.load(NameKind, 2));
        document.edit({{1, {QStringLiteral("未存")}}}, QStringLiteral("編輯標籤"));
        // The shown page as edited, the others as their files hold them.
        QCOMPARE(SheetPage::lineOf(document.cellsOfPage(2)[0], 0), QStringLiteral("未存"));
        QCOMPARE(SheetPage::lineOf(document.cellsOfPage(1)[0], 0), QStringLiteral("第一頁"));
        // A page with no file gives all-empty cells rather than a failure.
        const SheetPage::Cells missing = document.cellsOfPage(3);
        QVERIFY(std::all_of(missing.begin(), missing.end(), [](const QStringList &cell) {
            return cell.join(QString()).isEmpty();
        }));
    }

    void unreadablePageIsNeverWrittenOver()
    {
        WorkDir dir;
        // A folder where the page file should be: it exists, and no read gets its text.
        QVERIFY(QDir(dir.path(QString())).mkdir(QStringLiteral("姓名4.ini")));
        DataFolder folder;
        PageDocument document(folder);
        const FileResult unreadable = document.load(NameKind, 4);
        QVERIFY(unreadable);
        QCOMPARE(unreadable->action, FileFailure::Action::Read);
        QVERIFY(document.isUnreadable());
        QVERIFY(!document.hasText(1));
        document.edit({{1, {QStringLiteral("林")}}}, QStringLiteral("編輯標籤"));
        // save refuses the unreadable page: it returns a failure, the edit stays modified and the
        // directory is left in place.
        QVERIFY(document.save());
        QVERIFY(document.isModified());
        QVERIFY(QFileInfo(dir.path(QStringLiteral("姓名4.ini"))).isDir());
        // Another page is readable again.
        QVERIFY(!document.load(NameKind, 5));
        QVERIFY(!document.isUnreadable());
    }

    void folderThatMayNotBeWritten_data()
    {
        QTest::addColumn<bool>("takenOver");
        QTest::addColumn<QString>("reason");
        QTest::newRow("opened read-only") << false << QStringLiteral("資料夾以唯讀方式開啟");
        QTest::newRow("lock taken over") << true << QStringLiteral("另一個岑禾已接手這個資料夾");
    }

    void folderThatMayNotBeWritten()
    {
        QFETCH(bool, takenOver);
        QFETCH(QString, reason);
        const QByteArray page = section(3, "王小明");
        WorkDir dir({{QStringLiteral("姓名1.ini"), page}});
        // The lock must be held before the folder checks writes against it, or there would be
        // nothing to lose.
        FolderLock lock(dir.path(QString()));
        QCOMPARE(lock.tryLock(), FolderLock::Outcome::Locked);
        DataFolder folder;
        folder.checkWritesAgainst(&lock);
        PageDocument document(folder);
        QVERIFY(!document.load(NameKind, 1));
        if (takenOver) {
#ifdef Q_OS_WIN
            QSKIP("Windows keeps a held lock's file from being removed");
#endif
            // Replacing the held lock file with another holder's contents makes the folder look
            // taken over.
            QVERIFY(QFile::remove(dir.path(FolderLock::lockFileName())));
            dir.write(FolderLock::lockFileName(), "777\ncenhe\nfarhost\n");
        } else {
            folder.setReadOnly();
        }
        document.edit({{3, {QStringLiteral("林志明")}}}, QStringLiteral("編輯標籤"));
        // The refusal names the reason and the path relative to the folder, and the document turns
        // read-only.
        const FileResult refused = document.save();
        QVERIFY(refused);
        QCOMPARE(refused->reason, reason);
        QCOMPARE(refused->path, QStringLiteral("姓名1.ini"));
        QVERIFY(document.isReadOnly());
        // The edit stays to be copied elsewhere; the file is as it was.
        QVERIFY(document.isModified());
        // The file keeps its original bytes even though the edit remains in memory.
        QCOMPARE(dir.read(QStringLiteral("姓名1.ini")), page);
    }

    void fillAcrossPagesIsOneStep()
    {
        WorkDir dir({{QStringLiteral("姓名2.ini"), section(1, "已有") + section(2, "也有")}});
        DataFolder folder;
        PageDocument document(folder);
        QVERIFY(!document.load(NameKind, 1));
        // An unsaved edit on the shown page, which the fill writes along with its own cells and
        // which undo later brings back unsaved.
        document.edit({{3, {QStringLiteral("未存")}}}, QStringLiteral("編輯標籤"));
        QSignalSpy stepShown(&document, &PageDocument::stepShown);
        // 80 rows from cell 5: cells 5 to 70 take rows 1 to 66, then page 2 skips its filled cells
        // 1 and 2 and takes rows 67 to 80 in cells 3 to 16.
        const PageDocument::FillPlan fill = document.planFill(names(80), 5);
        const PageDocument::FillResult result =
            document.fill(fill, QStringLiteral("貼上"), 5, allAtOnce);
        QVERIFY(result.whole);
        // Cells 5..70 of page 1, then page 2's empty cells 3..16.
        QCOMPARE(nameIn(dir, QStringLiteral("姓名1.ini"), 70), QStringLiteral("名字66"));
        QCOMPARE(nameIn(dir, QStringLiteral("姓名1.ini"), 3), QStringLiteral("未存"));
        QCOMPARE(nameIn(dir, QStringLiteral("姓名2.ini"), 1), QStringLiteral("已有"));
        QCOMPARE(nameIn(dir, QStringLiteral("姓名2.ini"), 16), QStringLiteral("名字80"));
        // The fill marker is gone once every page is written.
        QVERIFY(!dir.exists(FillMarker::fileName()));
        // The last page is shown as written, the next cell current.
        QCOMPARE(document.page(), 2);
        QVERIFY(!document.isModified());
        // The shown step is the cell after the last one written, 16 plus 1.
        QCOMPARE(stepShown.last().first().toInt(), 17);
        // Two steps: the earlier edit and the whole fill as one.
        QCOMPARE(document.undoStack()->count(), 2);
        QCOMPARE(document.undoStack()->undoText(), QStringLiteral("貼上"));

        // One undo puts every page back and returns to where it started.
        const PageDocument::HistoryMove undone = document.moveHistory(true, allAtOnce);
        QVERIFY(undone.moved);
        QCOMPARE(nameIn(dir, QStringLiteral("姓名1.ini"), 70), QString());
        // Page 1's file holds no trace of the edit, since it was never saved before the fill.
        QVERIFY(!dir.read(QStringLiteral("姓名1.ini")).contains("未存"));
        QCOMPARE(nameIn(dir, QStringLiteral("姓名2.ini"), 3), QString());
        QCOMPARE(nameIn(dir, QStringLiteral("姓名2.ini"), 2), QStringLiteral("也有"));
        QCOMPARE(document.page(), 1);
        QCOMPARE(SheetPage::lineOf(document.cell(3), 0), QStringLiteral("未存"));
        QVERIFY(document.isModified());
        QCOMPARE(stepShown.last().first().toInt(), 5);

        // Passing false redoes, writing both pages again and showing page 2.
        QVERIFY(document.moveHistory(false, allAtOnce).moved);
        QCOMPARE(document.page(), 2);
        QCOMPARE(nameIn(dir, QStringLiteral("姓名1.ini"), 70), QStringLiteral("名字66"));
    }

    void fillOnTheShownPageIsAnEdit()
    {
        WorkDir dir;
        DataFolder folder;
        PageDocument document(folder);
        QVERIFY(!document.load(NameKind, 1));
        QSignalSpy stepShown(&document, &PageDocument::stepShown);
        const PageDocument::FillResult result =
            document.fill(document.planFill(names(2), 69), QStringLiteral("貼上"), 69, allAtOnce);
        QVERIFY(result.whole);
        QCOMPARE(SheetPage::lineOf(document.cell(70), 0), QStringLiteral("名字2"));
        QVERIFY(document.isModified());
        QVERIFY(!dir.exists(QStringLiteral("姓名1.ini")));
        QCOMPARE(stepShown.last().first().toInt(), 70);
    }

    void fillStopsAtAPageThatCannotBeWritten()
    {
        WorkDir dir;
        // A directory in place of page 2's file makes that page unwritable.
        QVERIFY(QDir(dir.path(QString())).mkdir(QStringLiteral("姓名2.ini")));
        DataFolder folder;
        PageDocument document(folder);
        QVERIFY(!document.load(NameKind, 1));
        const PageDocument::FillResult result =
            document.fill(document.planFill(names(150), 1), QStringLiteral("匯入"), 1, allAtOnce);
        QVERIFY(!result.whole);
        QVERIFY(result.failure);
        QCOMPARE(result.failure->path, QStringLiteral("姓名2.ini"));
        QCOMPARE(result.notStored, QStringLiteral("第 71–150 列未匯入"));
        QCOMPARE(result.done, QStringLiteral("第 1 頁已寫入"));
        // The page before it stays written, as one step that undo takes back.
        QCOMPARE(nameIn(dir, QStringLiteral("姓名1.ini"), 70), QStringLiteral("名字70"));
        // The fill stops at the failure, so page 3 is never tried.
        QVERIFY(!dir.exists(QStringLiteral("姓名3.ini")));
        // The written part still forms one undo step.
        QCOMPARE(document.undoStack()->count(), 1);
        QVERIFY(document.moveHistory(true, allAtOnce).moved);
        QCOMPARE(nameIn(dir, QStringLiteral("姓名1.ini"), 70), QString());
    }

    void fillStoppedByTheUser()
    {
        WorkDir dir;
        DataFolder folder;
        PageDocument document(folder);
        QVERIFY(!document.load(NameKind, 1));
        // The progress callback gets the number of pages done and returns whether to go on: done <
        // 1 lets page 1 write and stops before page 2.
        const auto stopAtSecondPage = [](const PageDocument::Pass &pass) {
            return pass([](int done, int) { return done < 1; });
        };
        const PageDocument::FillResult result = document.fill(
            document.planFill(names(100), 1), QStringLiteral("貼上"), 1, stopAtSecondPage);
        QVERIFY(!result.whole);
        QVERIFY(!result.failure);
        // Stopping is no failure, and the note ends with the step's own name, unlike the import
        // wording above.
        QCOMPARE(result.notStored, QStringLiteral("第 71–100 列未貼上"));
        QCOMPARE(result.done, QStringLiteral("第 1 頁已寫入"));
        QVERIFY(!dir.exists(QStringLiteral("姓名2.ini")));
    }

    void undoOfAFillThatCannotWriteStaysWhereItWas()
    {
        WorkDir dir;
        DataFolder folder;
        PageDocument document(folder);
        QVERIFY(!document.load(NameKind, 1));
        QVERIFY(
            document.fill(document.planFill(names(100), 1), QStringLiteral("貼上"), 1, allAtOnce)
                .whole);
        const QByteArray second = dir.read(QStringLiteral("姓名2.ini"));
        // After a complete fill, read-only makes the undo refuse as a whole: nothing is partly
        // undone, the index stays at 1, page 2 stays shown and its bytes are unchanged.
        folder.setReadOnly();
        const PageDocument::HistoryMove refused = document.moveHistory(true, allAtOnce);
        QVERIFY(!refused.moved);
        QVERIFY(refused.failure);
        // The note quotes the step's name.
        QCOMPARE(refused.failureNote, QStringLiteral("未能復原「貼上」，各頁維持原狀。"));
        QVERIFY(!refused.partly);
        QCOMPARE(document.undoStack()->index(), 1);
        QCOMPARE(document.page(), 2);
        QCOMPARE(dir.read(QStringLiteral("姓名2.ini")), second);
    }

    // The print run's records over the document follow its edits.
    void feedWalksTheCells()
    {
        WorkDir dir;
        DataFolder folder;
        PageDocument document(folder);
        QVERIFY(!document.load(NameKind, 1));
        // The feed is made before the edit yet reads cell 70's new lines, so it reads the
        // document's cells as they are at the time.
        CellsFeed feed(document.cells());
        document.edit({{70, {QStringLiteral("陳美玲"), QStringLiteral("生辰")}}},
                      QStringLiteral("編輯標籤"));
        feed.first();
        // first() stands on cell 1, and 69 calls to next() reach cell 70.
        for (int i = 0; i < 69; ++i)
            feed.next();
        QVERIFY(!feed.atEnd());
        QCOMPARE(feed.value(QStringLiteral("N1")),
                 std::optional<QString>(QStringLiteral("陳美玲")));
        // A line the cell lacks is empty; a field no cell has is no field.
        QCOMPARE(feed.value(QStringLiteral("n3")), std::optional<QString>(QString()));
        QVERIFY(!feed.value(QStringLiteral("n4")));

        feed.next();
        // Past cell 70 the feed is at its end and still answers an empty value.
        QVERIFY(feed.atEnd());
        QCOMPARE(feed.value(QStringLiteral("n1")), std::optional<QString>(QString())); // no cell 71
    }

    // The red mark's judgement: with the sheet set, once a text, and again
    // when the sheet changes.
    void fitJudgedWithTheSheet()
    {
        // Fit is judged by measuring text in the label font, so the Kai substitution comes first.
        LabelFonts::installKaiSubstitution();
        WorkDir dir(
            {{QStringLiteral("地址1.ini"),
              "[1]\r\n0=陳美玲\r\n2=台北市\r\n[7]\r\n0=林志明\r\n2=" + LongAddress + "\r\n"}});
        DataFolder folder;
        PageDocument document(folder);
        QVERIFY(!document.load(AddressKind, 1));
        QVERIFY(!document.isCut(7)); // no sheet: nothing to judge with
        // setFitSheet returns whether the sheet changed; the same sheet again returns false.
        QVERIFY(document.setFitSheet(addressSheet(12)));
        QVERIFY(document.isCut(7));
        QVERIFY(!document.isCut(1));
        QVERIFY(!document.setFitSheet(addressSheet(12)));

        // Replacing the long address uncuts the cell, and undo cuts it again, so the judgement
        // follows both edits and history moves.
        document.edit({{7, {QStringLiteral("林志明"), QString(), QStringLiteral("台北市")}}},
                      QStringLiteral("編輯標籤"));
        QVERIFY(!document.isCut(7));
        document.undoStack()->undo();
        QVERIFY(document.isCut(7));

        // A larger name size cuts every name.
        QVERIFY(document.setFitSheet(addressSheet(40)));
        QVERIFY(document.isCut(1));
        // Clearing the sheet counts as a change and leaves nothing judged cut.
        QVERIFY(document.setFitSheet(std::nullopt));
        QVERIFY(!document.isCut(7));
    }
};

QTEST_MAIN(TestPageDocument)
#include "tst_pagedocument.moc"
