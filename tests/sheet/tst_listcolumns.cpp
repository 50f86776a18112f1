// A list's columns to a kind's fields: a first row that names fields maps
// them by name, whatever the order, and the rest by column order.
#include "sheet/listcolumns.h"

#include <QTest>

class TestListColumns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headersMapByName_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("header"); // empty: the first row is data
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<int>>("chosen"); // a column for each field, -1 for none
        // With no header, field i takes column i.
        QTest::newRow("no header, in order") << 2 << QStringList() << 3 << QList<int>{0, 1, 2};
        // With only two columns, kind 2's third field, the address, gets no column.
        QTest::newRow("no header, fewer columns")
            << 2 << QStringList() << 2 << QList<int>{0, 1, -1};
        // Kind 2's fields are name, birth and address. Name is found in column 1, birth in column
        // 2 and address in column 0.
        QTest::newRow("address, name, birth")
            << 2 << QStringList{"地址", "姓名", "生辰"} << 3 << QList<int>{1, 2, 0};
        // 通訊地址 counts as the address, 農曆生日 as the birth and 信眾 as the name.
        QTest::newRow("synonyms, reversed")
            << 2 << QStringList{"通訊地址", "農曆生日", "信眾"} << 3 << QList<int>{2, 1, 0};
        // An exported list's page and cell stay out of the fields.
        QTest::newRow("name, page, cell")
            << 2 << QStringList{"姓名", "頁", "格"} << 3 << QList<int>{0, -1, -1};
        // Kind 4 has two fields, name and exam. Columns 0 and 1 are page and cell, so name and
        // exam take columns 2 and 3.
        QTest::newRow("page and cell first")
            << 4 << QStringList{"頁", "格", "姓名", "科目"} << 4 << QList<int>{2, 3};
        // Blanks around and inside a header cell, the full-width blank after 名字 included, are
        // ignored, so " 出 生 " names the birth.
        QTest::newRow("住址 出生 名字 with blanks")
            << 2 << QStringList{" 出 生 ", "住址", "名字　"} << 3 << QList<int>{2, 0, 1};
        // 生日 names the birth. Both columns are then taken, so the address gets -1.
        QTest::newRow("生日") << 2 << QStringList{"生日", "姓名"} << 2 << QList<int>{1, 0, -1};
        // Only the name is named, in column 2. Birth and address take the free columns 0 and 1 in
        // order, and column 3 stays unused.
        QTest::newRow("unnamed fields keep the order of the columns not taken")
            << 2 << QStringList{"編號", "電話", "姓名", "備註"} << 4 << QList<int>{2, 0, 1};
        // Kind 1 has only the name field. 姓名 in column 1 wins over 名字 in column 2.
        QTest::newRow("a field named twice takes the first")
            << 1 << QStringList{"地址", "姓名", "名字"} << 3 << QList<int>{1};
        QTest::newRow("exam: 科目") << 4 << QStringList{"科目", "姓名"} << 2 << QList<int>{1, 0};
        QTest::newRow("exam: 考試") << 4 << QStringList{"考試", "信眾"} << 2 << QList<int>{1, 0};
        // 考試名稱 names the exam in column 1. The unnamed name field falls back to column 0.
        QTest::newRow("exam: 考試名稱, name unnamed")
            << 4 << QStringList{"序", "考試名稱"} << 2 << QList<int>{0, 1};
        // Kind 3: name, seat text, zone, row, number.
        QTest::newRow("seat, no header, two columns")
            << 3 << QStringList() << 2 << QList<int>{0, 1, -1, -1, -1};
        // With four columns and no header, the name and the zone, row and number take columns 0 to
        // 3, and the seat text gets none. With two columns the seat text is used instead.
        QTest::newRow("seat parts, no header")
            << 3 << QStringList() << 4 << QList<int>{0, -1, 1, 2, 3};
        // 位置 names the seat text in column 0, so the parts stay at -1 and 電話 is left out.
        QTest::newRow("位置 before the name")
            << 3 << QStringList{"位置", "信眾", "電話"} << 3 << QList<int>{1, 0, -1, -1, -1};
        // 號, 排 and 區 name number, row and zone. Because a part is named, the seat text gets -1.
        QTest::newRow("seat parts named out of order")
            << 3 << QStringList{"號", "排", "區", "姓名"} << 4 << QList<int>{3, -1, 2, 1, 0};
        // Only the zone is named, in column 1. Row and number then take columns 2 and 3 in order,
        // and the seat text gets -1.
        QTest::newRow("one seat part named, the others in order")
            << 3 << QStringList{"姓名", "區", "備註", "其他"} << 4 << QList<int>{0, -1, 1, 2, 3};
    }

    void headersMapByName()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, header);
        QFETCH(int, columns);
        QFETCH(QList<int>, chosen);
        // The result holds one column index per field of the kind, in field order.
        QCOMPARE(ListColumns::chooseColumns(kind, header, columns), chosen);
    }

    void aFirstRowNamingAFieldIsAHeader_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("firstRow");
        QTest::addColumn<bool>("header");
        // Plain values that name no field leave the row as data.
        QTest::newRow("names") << 2 << QStringList{"許功蓋", "甲子年", "台南市"} << false;
        QTest::newRow("synonyms only") << 2 << QStringList{"信眾", "通訊地址"} << true;
        // 地址 names a field of kind 2 but not of kind 1, so for kind 1 this row is data.
        QTest::newRow("another kind's field") << 1 << QStringList{"地址"} << false;
        // One cell naming a field is enough to make the row a header.
        QTest::newRow("位置") << 3 << QStringList{"王", "位置"} << true;
        QTest::newRow("empty") << 1 << QStringList() << false;
    }

    void aFirstRowNamingAFieldIsAHeader()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, firstRow);
        QFETCH(bool, header);
        QCOMPARE(ListColumns::namesFields(kind, firstRow), header);
    }
};

QTEST_APPLESS_MAIN(TestListColumns)
#include "tst_listcolumns.moc"
