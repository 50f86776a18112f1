// Finding text in the labels of every page file of every kind in a folder.
#include "sheet/labelkinds.h"
#include "sheet/labelsearch.h"
#include "tests/common/filefixture.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

using namespace LabelSearch;

namespace {

// Builds the file path that a kind's page would have in the folder, from the kind's stem text and
// the page number. Callers pass only kinds 1 to 4, because kindTable shows that labelKind gives
// null for 0 and for 5.
QString pagePath(const QTemporaryDir &dir, int kind, int page)
{
    return dir.filePath(SheetPage::pageFileName(labelKind(kind)->stemText(), page));
}

// Writes one page file holding only the given cells. Each cell in the list is given with its
// 1-based cell number.
void writeCells(const QTemporaryDir &dir, int kind, int page,
                const QList<QPair<int, QStringList>> &cells)
{
    SheetPage::Cells all;
    // Moves 1-based cell numbers to 0-based slots. For example, the pair {70, ...} fills all[69],
    // the last of the 70 cells, and a hit on it comes back as cell 70.
    for (const auto &[cell, lines] : cells)
        all[cell - 1] = lines;
    // writePage's result tests true when the write failed, so a fixture that cannot be written
    // stops the whole run rather than letting rows fail in confusing ways.
    if (SheetPage::writePage(pagePath(dir, kind, page), all))
        qFatal("cannot write page fixture");
}

// "kind/page/cell" for each hit, in order.
QStringList places(const Result &result)
{
    QStringList out;
    // Gives the 1-based kind, page and cell of each hit. Rows compare these strings, so the order
    // of the hits is checked as well as which hits there are.
    for (const Hit &hit : result.hits)
        out.append(QStringLiteral("%1/%2/%3").arg(hit.kind).arg(hit.page).arg(hit.cell));
    return out;
}

QMap<QString, QByteArray> folderBytes(const QTemporaryDir &dir)
{
    QMap<QString, QByteArray> files;
    // QDir::Files without a recursion flag lists only the plain files at the top of the folder,
    // which is where every fixture file is written.
    for (QDirIterator it(dir.path(), QDir::Files); it.hasNext();) {
        const QString path = it.next();
        files.insert(path, readAll(path));
    }
    return files;
}

} // namespace

class TestLabelSearch : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The page taken to be on screen: its kind, its page number and the cells as currently typed.
    // The search reads these cells in place of that page's file.
    PageSource::Shown m_shown;

private Q_SLOTS:
    void initTestCase()
    {
        writeCells(m_dir, 1, 1,
                   {{3, {QStringLiteral("Wang Xiao")}}, {70, {QStringLiteral("王小明")}}});
        // Page 10 sits next to pages 1 and 2, so the hit order and pagesOf can show that pages
        // sort by number, not by file name.
        writeCells(m_dir, 1, 10, {{1, {QStringLiteral("ＷＡＮＧ　大同")}}});
        writeCells(m_dir, 1, 2, {{5, {QStringLiteral("陳美玲")}}});
        writeCells(m_dir, 2, 1,
                   {{2,
                     {QStringLiteral("李四"), QStringLiteral("民國39年"),
                      QStringLiteral("台北市wang路１２３號")}}});
        writeCells(m_dir, 3, 4, {{7, {QStringLiteral("王小明"), QStringLiteral("A區 1排 3號")}}});
        writeCells(m_dir, 4, 2, {{9, {QStringLiteral("國中會考"), QStringLiteral("王小明")}}});
        // What is on screen differs from kind 4 page 1's file, and kind 4
        // page 3 has no file yet.
        writeCells(m_dir, 4, 1, {{1, {QStringLiteral("舊的名字")}}});
        // Kind 4, page 1, cells starting empty. Slot 0 is cell 1, which is why the unsaved row
        // expects "4/1/1".
        m_shown = {4, 1, {}};
        m_shown.cells[0] = {QStringLiteral("國小"), QStringLiteral("新打的名字")};
        // Files that are no page files of any kind.
        writeAll(m_dir.filePath(QStringLiteral("姓名01.ini")), "[1]\n0=王小明\n");
        // Each of these names carries kind 1's stem but is not stem plus page number. They all
        // hold 王小明, yet "a name in three kinds" expects only three hits, so none of them is read
        // as a page.
        writeAll(m_dir.filePath(QStringLiteral("姓名.ini")), "[1]\n0=王小明\n");
        writeAll(m_dir.filePath(QStringLiteral("姓名x1.ini")), "[1]\n0=王小明\n");
    }

    void findsAcrossKindsAndPages_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        // Expected hits run by kind, then page, then cell.
        QTest::newRow("a name in three kinds")
            << "王小明" << QStringList{"1/1/70", "3/4/7", "4/2/9"};
        // Full-width ｗａｎｇ must match "Wang", "ＷＡＮＧ" and "wang", so both width and case are folded
        // on both sides.
        QTest::newRow("full-width input, case ignored")
            << "ｗａｎｇ" << QStringList{"1/1/3", "1/10/1", "2/1/2"};
        // The half-width blank in the input matches the ideographic blank after ＷＡＮＧ.
        QTest::newRow("half-width input finds full-width text")
            << "WANG 大" << QStringList{"1/10/1"};
        // The half-width 123 must match the stored full-width １２３.
        QTest::newRow("full-width digits in an address") << "123號" << QStringList{"2/1/2"};
        QTest::newRow("second line of a label") << "A區" << QStringList{"3/4/7"};
        QTest::newRow("blanks around the text") << "  陳美玲 " << QStringList{"1/2/5"};
        // Input that is blank once trimmed gives no hits, rather than matching every label.
        QTest::newRow("blank text finds nothing") << "  " << QStringList{};
        QTest::newRow("unsaved text on the shown page") << "新打的" << QStringList{"4/1/1"};
        // 舊的名字 lives only in kind 4 page 1's file. Because that page is shown, its file is
        // skipped.
        QTest::newRow("the shown page's file is not searched") << "舊的名字" << QStringList{};
    }

    void findsAcrossKindsAndPages()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        const Result result = search(PageSource(QDir(m_dir.path()), m_shown), text);
        QCOMPARE(places(result), expected);
        // Every file, the non-page ones included, must get through the search without being
        // reported as unreadable.
        QVERIFY(result.unreadableFiles.isEmpty());
    }

    void hitCarriesTheLabelsLines()
    {
        const Result result =
            search(PageSource(QDir(m_dir.path()), m_shown), QStringLiteral("李四"));
        QCOMPARE(result.hits.size(), 1);
        QCOMPARE(result.hits[0].lines,
                 (QStringList{QStringLiteral("李四"), QStringLiteral("民國39年"),
                              QStringLiteral("台北市wang路１２３號")}));
    }

    void shownPageWithoutFileIsSearched()
    {
        // Kind 3 page 9 has no file. cells[69] is cell 70, reported as "3/9/70".
        PageSource::Shown shown{3, 9, {}};
        shown.cells[69] = {QStringLiteral("張三")};
        const Result result = search(PageSource(QDir(m_dir.path()), shown), QStringLiteral("張三"));
        QCOMPARE(places(result), QStringList{"3/9/70"});
        // Searching the shown page must not save it to a file.
        QVERIFY(!QFile::exists(pagePath(m_dir, 3, 9)));
    }

    // Sorting the names as text would give 1, 10, 2. The numeric order is expected instead.
    void pagesInNumberOrder() { QCOMPARE(pagesOf(QDir(m_dir.path()), 1), (QList<int>{1, 2, 10})); }

    void filesAreOnlyRead()
    {
        // Records every file's bytes before the search. 王 matches labels in most of the files, so
        // most of them are read.
        const QMap<QString, QByteArray> before = folderBytes(m_dir);
        search(PageSource(QDir(m_dir.path()), m_shown), QStringLiteral("王"));
        QCOMPARE(folderBytes(m_dir), before);
    }
};

QTEST_GUILESS_MAIN(TestLabelSearch)
#include "tst_labelsearch.moc"
