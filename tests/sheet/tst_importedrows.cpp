// The rows of an import before they fill: birth data written out as the
// editing dialog writes it, and the rows the user should look at named.
#include "sheet/importedrows.h"

#include <QTest>

// Drives ImportedRows::prepare with one row at a time, and ImportedRows::notes with results filled
// in by hand. In every prepare call the first argument is the row kind. Each row gives its row
// number first, then its values, then two empty members.
class TestImportedRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void birthDataIsWrittenOut_data()
    {
        QTest::addColumn<QString>("given"); // the birth column's value as the list holds it
        // What prepare leaves in the same column: the birth value written out, or the given text
        // unchanged when it cannot be read as a date.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("asGiven"); // counted as not written out
        QTest::newRow("民國 digits with an hour") << "87/9/28 18"
                                                  << "民國八十七年九月二十八日酉時" << false;
        QTest::newRow("lunar") << "農42/8/10"
                               << "民國四十二年農曆八月初十" << false;
        // A four-digit year is taken as a Western year. 1971 becomes year 60 of the 民國 count (1971
        // − 1911), the same result as the " 60/3/5 " row below.
        QTest::newRow("a workbook's date") << "1971/3/5"
                                           << "民國六十年三月五日" << false;
        QTest::newRow("a workbook's date and time") << "1971/3/5 18:00"
                                                    << "民國六十年三月五日酉時" << false;
        QTest::newRow("a text date with dashes") << "1971-03-05"
                                                 << "民國六十年三月五日" << false;
        // Blanks around the value are trimmed before the date is read, and the stored value keeps
        // none of them.
        QTest::newRow("blanks around") << " 60/3/5 "
                                       << "民國六十年三月五日" << false;
        // February has no 30th day, so the value is stored exactly as given and row 7 is listed in
        // birthsAsGiven.
        QTest::newRow("a date that cannot be") << "60/2/30"
                                               << "60/2/30" << true;
        // A bare number is not read as a date. It stays as given and is counted, like any
        // date-like text that fails.
        QTest::newRow("a date number without its format") << "25997"
                                                          << "25997" << true;
        QTest::newRow("garbage with digits") << "3/x/12"
                                             << "3/x/12" << true;
        // Text already written out, or with no digit at all, is kept and not counted. Only values
        // that look like dates and fail are listed.
        QTest::newRow("written out already") << "民國六十年三月五日"
                                             << "民國六十年三月五日" << false;
        QTest::newRow("free text") << "甲子年"
                                   << "甲子年" << false;
        // An empty birth stays empty and is not counted.
        QTest::newRow("none") << ""
                              << "" << false;
    }

    void birthDataIsWrittenOut()
    {
        QFETCH(QString, given);
        QFETCH(QString, stored);
        QFETCH(bool, asGiven);
        // Kind 2 puts the birth in the second value. Row number 7, not the row's place in the
        // list, is what birthsAsGiven reports.
        const ImportedRows::Prepared prepared = ImportedRows::prepare(
            2, {{7, {QStringLiteral("王小明"), given, QStringLiteral("台北市")}, {}, {}}});
        QCOMPARE(prepared.rows.size(), 1);
        QCOMPARE(prepared.rows[0].values,
                 (QStringList{QStringLiteral("王小明"), stored, QStringLiteral("台北市")}));
        QCOMPARE(prepared.birthsAsGiven, asGiven ? QList<int>{7} : QList<int>{});
    }

    // Other kinds have no birth field: a date there is left alone.
    void otherKindsKeepTheirValues()
    {
        const QStringList values{QStringLiteral("王小明"), QStringLiteral("60/3/5")};
        // Kind 4 gets a date-like second value, and nothing is converted or counted.
        const ImportedRows::Prepared prepared = ImportedRows::prepare(4, {{2, values, {}, {}}});
        QCOMPARE(prepared.rows[0].values, values);
        QVERIFY(prepared.birthsAsGiven.isEmpty());
    }

    void rowsWithLostCharactersAreNamed_data()
    {
        QTest::addColumn<QStringList>("values"); // kind 2: name, birth, address
        QTest::addColumn<bool>("named");
        // An ASCII '?' anywhere in the values gets the row named.
        QTest::newRow("a question mark in a name")
            << QStringList{QStringLiteral("王?明"), QString(), QStringLiteral("台北市")} << true;
        // U+FFFD, the replacement character, also gets the row named.
        QTest::newRow("a replacement character in an address")
            << QStringList{QStringLiteral("王小明"), QString(), QStringLiteral("台北市\uFFFD路")}
            << true;
        // A '?' after the date stands for an unknown hour, so it is not taken as a lost character.
        QTest::newRow("an unknown hour is 吉時")
            << QStringList{QStringLiteral("王小明"), QStringLiteral("60/3/5 ?")} << false;
        // The full-width question mark U+FF1F is treated as typed on purpose and is not counted.
        QTest::newRow("a full-width question mark is typed")
            << QStringList{QStringLiteral("王小明？")} << false;
        QTest::newRow("none") << QStringList{QStringLiteral("王小明")} << false;
    }

    void rowsWithLostCharactersAreNamed()
    {
        QFETCH(QStringList, values);
        QFETCH(bool, named);
        // Row number 4 is the number lostCharacters must report.
        const ImportedRows::Prepared prepared = ImportedRows::prepare(2, {{4, values, {}, {}}});
        QCOMPARE(prepared.lostCharacters, named ? QList<int>{4} : QList<int>{});
    }

    void theSummarySaysWhichRows_data()
    {
        QTest::addColumn<QList<int>>("births");
        QTest::addColumn<QList<int>>("lost");
        QTest::addColumn<QStringList>("notes");
        // Each list that is not empty gives one note, the birth note first. Two empty lists give
        // no notes at all.
        QTest::newRow("none") << QList<int>{} << QList<int>{} << QStringList{};
        QTest::newRow("one birth")
            << QList<int>{7} << QList<int>{}
            << QStringList{QStringLiteral("1 筆生辰無法轉換，照原樣填入：第 7 列")};
        // Twelve rows: the count says 12, but only the first ten row numbers are listed, followed
        // by 等.
        QTest::newRow("the first ten and a count")
            << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13} << QList<int>{}
            << QStringList{QStringLiteral(
                   "12 筆生辰無法轉換，照原樣填入：第 2、3、4、5、6、7、8、9、10、11 列等")};
        QTest::newRow("both")
            << QList<int>{3} << QList<int>{5, 9}
            << QStringList{
                   QStringLiteral("1 筆生辰無法轉換，照原樣填入：第 3 列"),
                   QStringLiteral("2 筆含有「?」，可能是存檔時遺失的字，請核對：第 5、9 列")};
    }

    void theSummarySaysWhichRows()
    {
        QFETCH(QList<int>, births);
        QFETCH(QList<int>, lost);
        QFETCH(QStringList, notes);
        // Prepared is filled by hand, so notes is checked apart from prepare.
        ImportedRows::Prepared prepared;
        prepared.birthsAsGiven = births;
        prepared.lostCharacters = lost;
        QCOMPARE(ImportedRows::notes(prepared), notes);
    }
};

// QTEST_APPLESS_MAIN runs the tests with no application object at all.
QTEST_APPLESS_MAIN(TestImportedRows)
#include "tst_importedrows.moc"
