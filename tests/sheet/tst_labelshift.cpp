// Labels moved on by an insert or back by a delete, along the pages of a
// kind as along one row of cells.
#include "sheet/labelshift.h"

#include <QTest>

namespace {

using Pages = QList<SheetPage::Cells>;

// `count` pages with the labels "page:cell=name" in their cells.
Pages pagesWith(int count, const QStringList &labels)
{
    Pages pages(count);
    for (SheetPage::Cells &cells : pages)
        cells.fill(QStringList(SheetPage::StoredLines));
    for (const QString &label : labels) {
        // For example, "2:3=丁" splits into page "2" and cell "3" and lands at pages[1][2][0].
        const QStringList place = label.section(u'=', 0, 0).split(u':');
        pages[place[0].toInt() - 1][place[1].toInt() - 1][0] = label.section(u'=', 1);
    }
    return pages;
}

// The labels of `pages` as "page:cell=name".
QStringList labelsOf(const Pages &pages)
{
    QStringList labels;
    for (qsizetype page = 0; page < pages.size(); ++page) {
        for (int cell = 1; cell <= SheetPage::CellCount; ++cell) {
            const QString name = SheetPage::lineOf(pages[page][cell - 1], 0);
            // lineOf gives an empty string for a missing line, so cells without a name are left
            // out.
            if (!name.isEmpty())
                labels.append(QStringLiteral("%1:%2=%3").arg(page + 1).arg(cell).arg(name));
        }
    }
    return labels;
}

} // namespace

class TestLabelShift : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void labelsMove_data()
    {
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<int>("cell");
        QTest::addColumn<bool>("insert");
        QTest::addColumn<int>("pagesAfter");
        QTest::addColumn<QStringList>("expected");

        // Inserting at cell 5 moves 甲 from 5 to 6 and pushes 乙 from cell 70 to page 2 cell 1. 丙
        // moves from 2:1 to 2:2 and 丁 from 2:3 to 2:4, so the empty cell 2:2 stays a gap at 2:3.
        // Page 2's cell 70 was empty, so no page is added.
        QTest::newRow("insert: cell 70 onto the next page, its labels on, gaps kept")
            << 2 << QStringList{"1:5=甲", "1:70=乙", "2:1=丙", "2:3=丁"} << 5 << true << 2
            << QStringList{"1:6=甲", "2:1=乙", "2:2=丙", "2:4=丁"};
        // With the only page full at cell 70, inserting at 69 sends 乙 to a new page 2.
        QTest::newRow("insert: the last page full, a page added")
            << 1 << QStringList{"1:69=甲", "1:70=乙"} << 69 << true << 2
            << QStringList{"1:70=甲", "2:1=乙"};
        // Cell 1 is empty, but every label after it still moves one place, on both pages.
        QTest::newRow("insert: an empty cell before labels")
            << 2 << QStringList{"1:3=甲", "2:2=乙"} << 1 << true << 2
            << QStringList{"1:4=甲", "2:3=乙"};
        QTest::newRow("insert: no label at or after the cell")
            << 2 << QStringList{"1:3=甲"} << 4 << true << 2 << QStringList{"1:3=甲"};
        // Deleting at cell 5 drops 甲. 乙 moves from 6 to 5, 丙 from page 2 cell 1 back to page 1
        // cell 70, and 丁 from 2:4 to 2:3. The page count stays at 2.
        QTest::newRow("delete: page 2 cell 1 back to cell 70, the last cell freed")
            << 2 << QStringList{"1:5=甲", "1:6=乙", "2:1=丙", "2:4=丁"} << 5 << false << 2
            << QStringList{"1:5=乙", "1:70=丙", "2:3=丁"};
        // Deleting an empty cell removes no label. 乙 only moves from 3 to 2.
        QTest::newRow("delete: an empty cell closes the gap")
            << 1 << QStringList{"1:1=甲", "1:3=乙"} << 2 << false << 1
            << QStringList{"1:1=甲", "1:2=乙"};
        // Page 1 cell 70 is empty, so the delete only moves 乙 from 2:70 to 2:69.
        QTest::newRow("delete: the last label") << 2 << QStringList{"1:1=甲", "2:70=乙"} << 70
                                                << false << 2 << QStringList{"1:1=甲", "2:69=乙"};
        QTest::newRow("delete: no label at or after the cell")
            << 1 << QStringList{"1:1=甲"} << 2 << false << 1 << QStringList{"1:1=甲"};
    }

    void labelsMove()
    {
        QFETCH(int, pageCount);
        QFETCH(QStringList, labels);
        QFETCH(int, cell);
        QFETCH(bool, insert);
        QFETCH(int, pagesAfter);
        QFETCH(QStringList, expected);
        // The cell number is on page 1; the pages after it take part in the shift as one row of
        // cells.
        const Pages after = LabelShift::shifted(pagesWith(pageCount, labels), cell,
                                                insert ? LabelShift::Direction::Insert
                                                       : LabelShift::Direction::Delete);
        QCOMPARE(after.size(), pagesAfter);
        QCOMPARE(labelsOf(after), expected);
    }

    // Insert then delete at the same cell gives the pages back, all four
    // lines of each label with them.
    void deleteUndoesInsert()
    {
        // Both labels sit in cell 70, so inserting there pushes 乙 to 2:1 and 丙 to a new page 3.
        Pages pages = pagesWith(2, {"1:70=乙", "2:70=丙"});
        pages[0][69] = QStringList{"乙", "民國六十年", "台北市", ""};
        const Pages inserted = LabelShift::shifted(pages, 70, LabelShift::Direction::Insert);
        // All four lines, the empty fourth one included, move to the new cell together.
        QCOMPARE(inserted[1][0], pages[0][69]);
        Pages back = LabelShift::shifted(inserted, 70, LabelShift::Direction::Delete);
        // The delete does not drop the page the insert added. It stays as a third page with no
        // labels.
        QCOMPARE(back.size(), 3);
        QCOMPARE(back.first(2), pages);
        QCOMPARE(labelsOf(back.mid(2)), QStringList());
    }
};

QTEST_APPLESS_MAIN(TestLabelShift)
#include "tst_labelshift.moc"
