// Where a fill starts after the last filled label of a kind: over every
// page file of the kind and the page shown as edited.
#include "sheet/fillstart.h"
#include "sheet/labelkinds.h"
#include "sheet/sheetpage.h"
#include "tests/common/filefixture.h"

#include <QPoint>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Labels = QList<QPoint>; // page, cell of a label that holds text

QString pageFile(int kind, int page)
{
    return SheetPage::pageFileName(labelKind(kind)->stemText(), page);
}

} // namespace

class TestFillStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void afterTheLastFilledLabel_data()
    {
        QTest::addColumn<Labels>("files"); // kind 1 page files, by their labels
        QTest::addColumn<int>("shownPage");
        QTest::addColumn<QList<int>>("shownCells"); // the shown page's labels as edited
        QTest::addColumn<QPoint>("start");
        QTest::newRow("nothing filled") << Labels{} << 1 << QList<int>{} << QPoint(1, 1);
        QTest::newRow("page 8 cell 10, page 1 shown")
            << Labels{{1, 1}, {1, 10}, {8, 10}} << 1 << QList<int>{1, 10} << QPoint(8, 11);
        QTest::newRow("a full last page") << Labels{{3, 70}} << 1 << QList<int>{} << QPoint(4, 1);
        QTest::newRow("the shown page without a file yet")
            << Labels{{2, 5}} << 4 << QList<int>{7} << QPoint(4, 8);
        QTest::newRow("the last label cleared on the shown page")
            << Labels{{2, 3}, {5, 20}} << 5 << QList<int>{} << QPoint(2, 4);
        QTest::newRow("a page file with empty labels only")
            << Labels{{2, 3}, {6, 0}} << 1 << QList<int>{} << QPoint(2, 4);
        QTest::newRow("a page file that cannot be read")
            << Labels{{2, 3}, {6, -1}} << 1 << QList<int>{} << QPoint(7, 1);
    }

    // A cell of 0 writes a page file of empty labels, of -1 one too large
    // to read.
    void afterTheLastFilledLabel()
    {
        QFETCH(Labels, files);
        QFETCH(int, shownPage);
        QFETCH(QList<int>, shownCells);
        QFETCH(QPoint, start);
        QTemporaryDir dir;
        QMap<int, SheetPage::Cells> pages;
        for (const QPoint &label : files) {
            SheetPage::Cells &cells = pages[label.x()];
            if (label.y() > 0)
                cells[label.y() - 1] = QStringList{QStringLiteral("王小明")};
            if (label.y() < 0)
                writeAll(dir.filePath(pageFile(1, label.x())), QByteArray(3 << 20, 'x'));
            else
                QVERIFY(!SheetPage::writePage(dir.filePath(pageFile(1, label.x())), cells));
        }
        // Another kind's pages are not this kind's.
        writeAll(dir.filePath(pageFile(2, 9)), "[1]\r\n0=李四\r\n");
        PageSource::Shown shown{1, shownPage, {}};
        for (const int cell : shownCells)
            shown.cells[cell - 1] = QStringList{QStringLiteral("王小明")};
        const FillStart::Place place =
            FillStart::afterLastFilled(PageSource(QDir(dir.path()), shown), 1);
        QCOMPARE(QPoint(place.page, place.cell), start);
    }
};

QTEST_APPLESS_MAIN(TestFillStart)
#include "tst_fillstart.moc"
