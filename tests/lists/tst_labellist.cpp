// 匯出名單 and 匯入名單 together: the labels of every kind written as a
// CSV or .xlsx list come back through the import's column mapping and fill
// as the same labels, in order or each at its page and cell.
#include "lists/listfile.h"
#include "lists/listoutput.h"
#include "sheet/importedrows.h"
#include "sheet/labelfields.h"
#include "sheet/labelfill.h"
#include "sheet/labellist.h"
#include "sheet/listcolumns.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Cells = SheetPage::Cells;

// The cells of a kind's label with these values in the dialog's order.
QStringList labelOf(int kind, const QStringList &values)
{
    LabelFields fields;
    const std::span<const DialogField> order = dialogFields(kind);
    for (size_t i = 0; i < order.size(); ++i)
        fields.*order[i].member = values.value(qsizetype(i));
    return cellFromFields(kind, fields);
}

struct Imported {
    QList<LabelFill::Placed> inOrder; // filled from page 1 cell 1
    QList<LabelFill::Placed> atPlaces; // each at the page and cell it names
};

// What 匯入名單 does with the list: the header maps the columns, the rows
// are prepared, then filled into empty pages.
Imported importBack(int kind, const QList<ListRow> &rows)
{
    const QStringList header = rows.first().fields;
    const QList<int> chosen = ListColumns::chooseColumns(kind, header, int(header.size()));
    const ListColumns::PlaceColumns place = ListColumns::placeColumns(header);
    QList<LabelFill::Row> values;
    for (const ListRow &row : rows.mid(1))
        values.append({row.sourceRow, ListColumns::valuesOf(kind, chosen, row.fields),
                       row.fields.value(place.page), row.fields.value(place.cell)});
    const QList<LabelFill::Row> prepared = ImportedRows::prepare(kind, values).rows;
    const auto empty = [](int) { return Cells{}; };
    return {LabelFill::plan(kind, prepared, 1, 1, empty).placed,
            LabelFill::planAtPlaces(kind, prepared, empty).placed};
}

} // namespace

class TestLabelList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exportedLabelsImportBack_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("values"); // a label's fields, the dialog's order
        QTest::addColumn<QStringList>("imported"); // the fields it comes back with
        struct Label {
            const char *name;
            int kind;
            QStringList values;
            QStringList imported;
        };
        const QList<Label> labels{
            {"Big5-HKSCS and CNS 11643 names", 1, {"陳堃", "林䶵𪜶"}, {}},
            {"quotes and commas", 1, {"王\"小明\", 大德"}, {}},
            {"a line break", 1, {"第一行\n第二行"}, {"第一行 第二行"}},
            {"birth and address",
             2,
             {"許功蓋", "民國六十年三月五日辰時", "台北市, 中正區\"三樓\""},
             {}},
            {"rare characters in the address", 2, {"黃喆", "", "高雄市堃䶵里"}, {}},
            {"a line break in the address",
             2,
             {"吳峯", "甲子年", "台南市\r\n安平區"},
             {"吳峯", "甲子年", "台南市 安平區"}},
            {"seat", 3, {"陳堃", "東,\"西\"", "3", "12"}, {}},
            {"seat without a row", 3, {"林䶵", "北", "", "7"}, {}},
            {"exam",
             4,
             {
                 "王綉",
                 "國中會考, \"數學\"",
             },
             {}},
            {"exam with a line break", 4, {"李犇", "學測\n英文"}, {"李犇", "學測 英文"}},
        };
        for (const Label &label : labels) {
            const QStringList imported = label.imported.isEmpty() ? label.values : label.imported;
            for (const QString &file : {QStringLiteral("名單.csv"), QStringLiteral("名單.xlsx")})
                QTest::addRow("%s, %s", label.name, qPrintable(file))
                    << label.kind << file << label.values << imported;
        }
    }

    // The label stands in page 1's cell 70 (its file) and in page 2's
    // cell 1, the page shown as edited, whose text may hold a line break;
    // a plain label in page 1's cell 3 comes first. Exported and imported
    // back, the three come in the same order, or each in its own cell when
    // the page and cell columns are used.
    void exportedLabelsImportBack()
    {
        QFETCH(int, kind);
        QFETCH(QString, file);
        QFETCH(QStringList, values);
        QFETCH(QStringList, imported);
        QTemporaryDir dir;
        const QStringList plain = labelOf(kind, {QStringLiteral("王小明")});
        const QStringList stored = labelOf(kind, imported);
        Cells first;
        first[2] = plain;
        first[69] = stored;
        const PageSource::Shown shown{kind, 2, [&] {
                                          Cells cells;
                                          cells[0] = labelOf(kind, values);
                                          return cells;
                                      }()};
        const PageSource pages(QDir(dir.path()), shown);
        QVERIFY(!SheetPage::writePage(pages.path(kind, 1), first));

        const LabelList::Collected collected =
            LabelList::collect(pages, kind, LabelList::pagesBetween(pages, kind, 1, 2));
        QCOMPARE(collected.labels, 3);
        const QString path = dir.filePath(file);
        QVERIFY(!ListOutput::write(path, collected.rows));
        const ListRead read = readListFile(path);
        QVERIFY2(read.ok(), qPrintable(read.reason()));
        QCOMPARE(read.rows.first().fields, LabelList::header(kind));

        const Imported back = importBack(kind, read.rows);
        const QList<std::tuple<int, int, QStringList>> expected{
            {1, 3, plain}, {1, 70, stored}, {2, 1, stored}};
        QCOMPARE(back.inOrder.size(), expected.size());
        QCOMPARE(back.atPlaces.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const auto &[page, cell, lines] = expected[i];
            QCOMPARE(back.inOrder[i].page, 1);
            QCOMPARE(back.inOrder[i].cell, int(i) + 1);
            QCOMPARE(back.inOrder[i].lines, lines);
            QCOMPARE(back.atPlaces[i].page, page);
            QCOMPARE(back.atPlaces[i].cell, cell);
            QCOMPARE(back.atPlaces[i].lines, lines);
        }
    }

    // One row a label in page and cell order; empty cells and pages out of
    // the range are left out, and a page that cannot be read is named.
    void rowsInPageAndCellOrder()
    {
        QTemporaryDir dir;
        const PageSource pages{QDir(dir.path())};
        Cells cells;
        cells[4] = {QStringLiteral("許功蓋"), QString(), QStringLiteral("台北市")};
        cells[0] = {QStringLiteral("陳美玲"), QStringLiteral("甲子年")};
        QVERIFY(!SheetPage::writePage(pages.path(2, 3), cells));
        QVERIFY(!SheetPage::writePage(pages.path(2, 9), cells));
        // Too large for a page file: no page of the program's.
        QFile large(pages.path(2, 5));
        QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(3 * 1024 * 1024));
        large.close();
        QCOMPARE(LabelList::pagesBetween(pages, 2, 1, 8), (QList<int>{3, 5}));

        const LabelList::Collected collected =
            LabelList::collect(pages, 2, LabelList::pagesBetween(pages, 2, 1, 8));
        QCOMPARE(collected.rows,
                 (QList<QStringList>{
                     {"姓名", "生辰", "地址", "頁", "格"},
                     {"陳美玲", "甲子年", "", "3", "1"},
                     {"許功蓋", "", "台北市", "3", "5"},
                 }));
        QCOMPARE(collected.unreadable.size(), 1);
        QCOMPARE(collected.unreadable.first().page, 5);
    }

    void aPlaceThatIsNoCellIsReported_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("reason");
        QTest::newRow("cell 71") << "1"
                                 << "71"
                                 << "頁「1」、格「71」不是標籤的位置";
        QTest::newRow("page 0") << "0"
                                << "5"
                                << "頁「0」、格「5」不是標籤的位置";
        QTest::newRow("no page") << ""
                                 << "5"
                                 << "頁「」、格「5」不是標籤的位置";
        QTest::newRow("the place of row 2") << "2"
                                            << "7"
                                            << "與第 2 列在同一格";
    }

    void aPlaceThatIsNoCellIsReported()
    {
        QFETCH(QString, page);
        QFETCH(QString, cell);
        QFETCH(QString, reason);
        const QList<LabelFill::Row> rows{{2, {QStringLiteral("王小明")}, "2", "7"},
                                         {3, {QStringLiteral("陳美玲")}, page, cell}};
        const LabelFill::Plan plan = LabelFill::planAtPlaces(1, rows, [](int) { return Cells{}; });
        QCOMPARE(plan.placed.size(), 1);
        QCOMPARE(plan.skipped.size(), 1);
        QCOMPARE(plan.skipped.first().row, 3);
        QCOMPARE(plan.skipped.first().reason, reason);
    }
};

QTEST_MAIN(TestLabelList)
#include "tst_labellist.moc"
