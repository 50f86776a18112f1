/*
 * Checks that readListFile and readXlsxFirstSheet turn list files into the same rows and problems.
 * ListCsv and ListRows are one list as text and as the rows it must give, and workbookBytes builds
 * the matching .xlsx from ListRows. Each data-driven slot writes its bytes into m_dir through
 * write() and reads that path back. Further slots cover separators and quoting, workbook cell
 * values and dates, unreadable files, fuzz findings checked against ListRules, and progress with
 * cancellation. Rows are compared through describe(), so a mismatch prints as readable text.
 */
#include "listrules.h"
#include "lists/listfile.h"
#include "lists/xlsxsheet.h"
#include "tests/common/big5fixture.h"
#include "tests/common/filefixture.h"
#include "xlsxfixture.h"

#include <QBuffer>
#include <QDir>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A header and names whose Big5 bytes hold a backslash (許 功 蓋 珮), a
// quoted field with a comma and doubled quotes, one with a line break, a
// blank row and a row with trailing empty fields.
const QString ListCsv =
    QStringLiteral("姓名,生辰,地址\r\n"
                   "許功蓋,民國39年8月15日,\"台北市中正區,重慶南路\"\"一段\"\" 122號\"\r\n"
                   "王珮珮,1950,\"高雄市\n前鎮區\"\r\n"
                   "\r\n"
                   "陳小明,,\r\n");

// Source row numbers count records, not lines: the line break inside 王珮珮's quoted address leaves
// that record as row 3, the blank record 4 gives no row, and 陳小明 keeps number 5. His two trailing
// empty fields are dropped, and the address loses its outer quotes while each doubled quote
// becomes one.
const QList<ListRow> ListRows = {
    {1, {QStringLiteral("姓名"), QStringLiteral("生辰"), QStringLiteral("地址")}},
    {2,
     {QStringLiteral("許功蓋"), QStringLiteral("民國39年8月15日"),
      QStringLiteral("台北市中正區,重慶南路\"一段\" 122號")}},
    {3, {QStringLiteral("王珮珮"), QStringLiteral("1950"), QStringLiteral("高雄市\n前鎮區")}},
    {5, {QStringLiteral("陳小明")}},
};

// Any character the encoding cannot hold is fatal, so a fixture can never silently differ from the
// text it was made from; flags let callers ask for a BOM.
QByteArray encoded(const QString &text, const char *encoding, QStringConverter::Flags flags = {})
{
    QStringEncoder encoder(encoding, flags);
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        qFatal("fixture cannot be encoded in %s", encoding);
    return bytes;
}

// Rows become "number:field|field" lines, one per row, so row 5 of ListRows reads "5:陳小明". A line
// break inside a field stays raw in the text, which is why some expected strings below hold "\r\n"
// within a row.
QString describe(const QList<ListRow> &rows)
{
    QStringList lines;
    for (const ListRow &row : rows)
        lines.append(QString::number(row.sourceRow) + u':' + row.fields.join(u'|'));
    return lines.join(u'\n');
}

} // namespace

class TestListFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs each _data slot first and then calls the slot of the same name once per row it
    // added.
    void sameRowsFromEveryFormat_data();
    void sameRowsFromEveryFormat();
    void separatorsAndQuoting_data();
    void separatorsAndQuoting();
    void workbookCellValues_data();
    void workbookCellValues();
    void workbookDatesReadAsDates_data();
    void workbookDatesReadAsDates();
    void unreadableFiles_data();
    void unreadableFiles();
    void aMissingFileIsAFailureOfThatFile();
    void columnsPastZKeepTheirPlace();
    void fuzzFindingsKeepTheRules_data();
    void fuzzFindingsKeepTheRules();
    void aLongReadTellsItsProgressAndStopsWhenTold_data();
    void aLongReadTellsItsProgressAndStopsWhenTold();

private:
    // Zips the fixture's workbook parts made from these rows, so ListRows is both the source of
    // the .xlsx and the rows expected back.
    static QByteArray workbookBytes(const QList<ListRow> &rows)
    {
        return XlsxFixture::zipBytes(XlsxFixture::workbookParts(rows));
    }
    // Only the suffix of the name changes between rows: "text.xlsx" holding CSV bytes is reported
    // as an incomplete workbook, while a tab-separated ".csv" still reads as a list.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        writeAll(path, bytes);
        return path;
    }

    // One temporary directory serves every slot of the object and is removed when the object is
    // destroyed.
    QTemporaryDir m_dir;
};

void TestListFile::sameRowsFromEveryFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("UTF-8") << "list.csv" << ListCsv.toUtf8();
    QTest::newRow("UTF-8 BOM") << "list.csv" << QByteArray("\xEF\xBB\xBF") + ListCsv.toUtf8();
    // UTF-16 is written with its BOM here; without one the same text is refused, as
    // unreadableFiles shows.
    QTest::newRow("UTF-16LE BOM") << "list.csv"
                                  << encoded(ListCsv, "UTF-16LE", QStringConverter::Flag::WriteBom);
    QTest::newRow("UTF-16BE BOM") << "list.csv"
                                  << encoded(ListCsv, "UTF-16BE", QStringConverter::Flag::WriteBom);
    QTest::newRow("Big5") << "list.csv" << big5(ListCsv);
    // Only the commas between fields become tabs; the comma inside the quoted address stays, so
    // the reader must choose the tab as separator despite it.
    QString tabbed = ListCsv;
    tabbed.replace(QStringLiteral("民國39年8月15日,"), QStringLiteral("民國39年8月15日\t"))
        .replace(QStringLiteral("許功蓋,"), QStringLiteral("許功蓋\t"))
        .replace(QStringLiteral("王珮珮,1950,"), QStringLiteral("王珮珮\t1950\t"))
        .replace(QStringLiteral("姓名,生辰,"), QStringLiteral("姓名\t生辰\t"))
        .replace(QStringLiteral("陳小明,,"), QStringLiteral("陳小明\t\t"));
    QTest::newRow("TSV") << "list.tsv" << tabbed.toUtf8();
    QTest::newRow("TXT Big5") << "list.txt" << big5(tabbed);
    // Same tab-separated bytes under a .csv name: the separator comes from the content, not the
    // suffix.
    QTest::newRow("tab-separated .csv") << "list.csv" << tabbed.toUtf8();
    QTest::newRow("xlsx") << "list.xlsx" << workbookBytes(ListRows);
    // Turns the state "hidden" in workbook.xml into "veryHidden"; the rows read must still be the
    // list's.
    XlsxFixture::Parts veryHidden = XlsxFixture::workbookParts(ListRows);
    XlsxFixture::replaceInPart(veryHidden, QStringLiteral("xl/workbook.xml"), "\"hidden\"",
                               "\"veryHidden\"");
    QTest::newRow("xlsx after a very hidden sheet")
        << "list.xlsx" << XlsxFixture::zipBytes(veryHidden);
}

void TestListFile::sameRowsFromEveryFormat()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    // A failed read prints its reason before the comparison is reached.
    const ListRead read = readListFile(write(name, bytes));
    QVERIFY2(read.ok(), qPrintable(read.reason()));
    QCOMPARE(describe(read.rows), describe(ListRows));
}

void TestListFile::separatorsAndQuoting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rows");
    // Commas inside tab-separated fields stay in the value: the tab wins as separator.
    QTest::newRow("commas inside a tab-separated address") << "王\t台北市,中正區\n李\t高雄市\n"
                                                           << "1:王|台北市,中正區\n2:李|高雄市";
    QTest::newRow("a tab inside a comma-separated value") << "王,a\tb\n李,c\n"
                                                          << "1:王|a\tb\n2:李|c";
    QTest::newRow("one column") << "王\n李"
                                << "1:王\n2:李";
    QTest::newRow("comma in quotes") << "\"王, 小明\",2\n"
                                     << "1:王, 小明|2";
    QTest::newRow("doubled quotes") << "\"他說\"\"好\"\"\",x"
                                    << "1:他說\"好\"|x";
    // The CRLF inside the quotes stays in the field, and "d", on the third line, is still record
    // 2.
    QTest::newRow("CRLF in quotes counts one row") << "\"a\r\nb\",c\r\nd\r\n"
                                                   << "1:a\r\nb|c\n2:d";
    // A quote that does not open a field is an ordinary character.
    QTest::newRow("quote inside an unquoted field") << "5\"3,x\n"
                                                    << "1:5\"3|x";
    // Empty fields before the last value keep their columns; only trailing empties are dropped.
    QTest::newRow("empty quoted fields keep their place") << "\"\",\"\",z\n"
                                                          << "1:||z";
    // A lone CR ends a record just as LF or CRLF does.
    QTest::newRow("old Mac line ends") << "a\rb\r"
                                       << "1:a\n2:b";
    // Neither the last line end nor the final empty field is needed: "a,b," gives two fields.
    QTest::newRow("trailing separator at the very end") << "a,b,"
                                                        << "1:a|b";
}

void TestListFile::separatorsAndQuoting()
{
    QFETCH(QString, text);
    QFETCH(QString, rows);
    const ListRead read = readListFile(write(QStringLiteral("text.csv"), text.toUtf8()));
    QVERIFY2(read.ok(), qPrintable(read.reason()));
    QCOMPARE(describe(read.rows), rows);
}

void TestListFile::workbookCellValues_data()
{
    QTest::addColumn<QByteArray>("cells"); // the <c> elements of row 2
    QTest::addColumn<QString>("row");
    // Numbers print as their shortest form: 0.30000000000000004 becomes 0.3 and 1E-3 becomes
    // 0.001.
    QTest::newRow("numbers as the General format shows them") << QByteArray(
        R"(<c r="A2"><v>0.30000000000000004</v></c><c r="B2" t="n"><v>1950</v></c><c r="C2"><v>1E-3</v></c>)")
                                                              << "2:0.3|1950|0.001";
    // The runs of rich text are joined with their preserved space, and the rPh phonetic text is
    // left out.
    QTest::newRow("rich text without its phonetic guide") << QByteArray(
        R"(<c r="A2" t="inlineStr"><is><r><t>林</t></r><r><rPr><b/></rPr><t xml:space="preserve">志 明</t></r><rPh sb="0" eb="1"><t>ㄌㄧㄣˊ</t></rPh></is></c>)")
                                                          << "2:林志 明";
    // "_x000D_" decodes to a CR that joins the raw line break after it as "\r\n", and "_x005F_" is
    // an escaped underscore, so "_x005F_x" reads as "_x".
    QTest::newRow("escaped control characters")
        << QByteArray(R"(<c r="A2" t="inlineStr"><is><t>高雄市_x000D_
前鎮區_x005F_x</t></is></c>)")
        << "2:高雄市\r\n前鎮區_x";
    QTest::newRow("booleans, formula text, errors") << QByteArray(
        R"(<c r="A2" t="b"><v>1</v></c><c r="B2" t="str"><f>A1</f><v>王</v></c><c r="C2" t="e"><v>#N/A</v></c>)")
                                                    << "2:TRUE|王|#N/A";
    // A cell without a reference takes the column after the previous one: a lands in A, C2 is
    // given, d follows in D, and B stays empty.
    QTest::newRow("cells without references follow each other") << QByteArray(
        R"(<c t="inlineStr"><is><t>a</t></is></c><c r="C2" t="inlineStr"><is><t>c</t></is></c><c t="inlineStr"><is><t>d</t></is></c>)")
                                                                << "2:a||c|d";
    // The string closes row 2 and opens row 3 inside the fixture's wrapper; row 2 holds only an
    // empty string and gives no row, while row 3 keeps its number.
    QTest::newRow("an empty row is skipped") << QByteArray(
        R"(<c r="A2" t="inlineStr"><is><t></t></is></c></row><row r="3"><c r="A3"><v>7</v></c>)")
                                             << "3:7";
}

void TestListFile::workbookCellValues()
{
    QFETCH(QByteArray, cells);
    QFETCH(QString, row);
    // A workbook without rows, whose sheet data is then replaced by the single row under test.
    XlsxFixture::Parts parts = XlsxFixture::workbookParts({});
    XlsxFixture::setSheetRows(parts, "<row r=\"2\">" + cells + "</row>");
    const ListRead read =
        readListFile(write(QStringLiteral("values.xlsx"), XlsxFixture::zipBytes(parts)));
    QVERIFY2(read.ok(), qPrintable(read.reason()));
    QCOMPARE(describe(read.rows), row);
}

void TestListFile::workbookDatesReadAsDates_data()
{
    QTest::addColumn<QByteArray>("cells"); // the <c> elements of row 2, styles as the fixture's
    QTest::addColumn<bool>("from1904"); // the workbook counts days from 1904
    QTest::addColumn<QString>("row");
    // The style index points into the fixture's styles, so a value is a date only when its style's
    // number format is one.
    const auto cell = [](int style, const char *value) {
        return QByteArray("<c r=\"A2\" s=\"") + QByteArray::number(style) + "\"><v>" + value
            + "</v></c>";
    };
    // Serial 25997 in the 1900 system is 1971/3/5; the .75 of the next row is 18 hours, and 0.3125
    // of a day below is 7:30.
    QTest::newRow("format 14") << cell(1, "25997") << false << "2:1971/3/5";
    QTest::newRow("format 22 with an hour") << cell(2, "25997.75") << false << "2:1971/3/5 18:00";
    QTest::newRow("format 22 at midnight") << cell(2, "25997") << false << "2:1971/3/5";
    QTest::newRow("yyyy/mm/dd, the time of day not shown")
        << cell(3, "25997.5") << false << "2:1971/3/5";
    QTest::newRow("民國 era format") << cell(4, "25997") << false << "2:1971/3/5";
    QTest::newRow("zh-TW built-in 31") << cell(8, "25997") << false << "2:1971/3/5";
    QTest::newRow("a time") << cell(7, "0.3125") << false << "2:7:30";
    QTest::newRow("before 1 March 1900") << cell(1, "59") << false << "2:1900/2/28";
    // Serial 60 is the 29 February 1900 counted by the 1900 system, which has no real date, so it
    // stays a number.
    QTest::newRow("the 29 February 1900 that never was") << cell(1, "60") << false << "2:60";
    // 24535 plus the 1462 days between the two systems is 25997, so the 1904 workbook gives the
    // same date.
    QTest::newRow("1904 date system") << cell(1, "24535") << true << "2:1971/3/5";
    QTest::newRow("General stays a number") << cell(0, "25997") << false << "2:25997";
    QTest::newRow("0.00 stays a number") << cell(5, "25997") << false << "2:25997";
    QTest::newRow("a d in quoted text is no day") << cell(6, "25997") << false << "2:25997";
    QTest::newRow("a negative number is no date") << cell(1, "-3") << false << "2:-3";
    // One past 2958465, which is 9999/12/31, so no date can be made and the number stays.
    QTest::newRow("past the year 9999") << cell(1, "2958466") << false << "2:2958466";
    QTest::newRow("a style past the last") << cell(99, "25997") << false << "2:25997";
    QTest::newRow("a date cell in ISO 8601")
        << QByteArray(R"(<c r="A2" t="d"><v>1971-03-05T18:00:00</v></c>)") << false
        << "2:1971/3/5 18:00";
}

void TestListFile::workbookDatesReadAsDates()
{
    QFETCH(QByteArray, cells);
    QFETCH(bool, from1904);
    QFETCH(QString, row);
    XlsxFixture::Parts parts = XlsxFixture::workbookParts({});
    XlsxFixture::setSheetRows(parts, "<row r=\"2\">" + cells + "</row>");
    // Inserting workbookPr with date1904 before <sheets> switches the workbook to counting days
    // from 1904.
    if (from1904)
        XlsxFixture::replaceInPart(parts, QStringLiteral("xl/workbook.xml"), "<sheets>",
                                   "<workbookPr date1904=\"1\"/><sheets>");
    const ListRead read =
        readListFile(write(QStringLiteral("dates.xlsx"), XlsxFixture::zipBytes(parts)));
    QVERIFY2(read.ok(), qPrintable(read.reason()));
    QCOMPARE(describe(read.rows), row);
}

void TestListFile::unreadableFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    const QByteArray workbook = workbookBytes(ListRows);
    QTest::newRow("cut-off workbook")
        << "cut.xlsx" << workbook.left(workbook.size() / 2) << "不是完整的 Excel 活頁簿";
    QByteArray flipped = workbook;
    // Flips 40 bytes starting 40 bytes past the first mention of the sheet's part name; the
    // expected reason is damage, not an incomplete workbook.
    const qsizetype sheetData = flipped.indexOf("xl/worksheets/list.xml") + 40;
    for (qsizetype i = sheetData; i < sheetData + 40; ++i)
        flipped[i] = char(flipped[i] ^ 0x5A);
    QTest::newRow("damaged sheet data") << "flipped.xlsx" << flipped << "活頁簿已損壞";

    XlsxFixture::Parts parts = XlsxFixture::workbookParts(ListRows);
    parts.removeIf([](const auto &part) { return part.first == u"xl/workbook.xml"; });
    QTest::newRow("no workbook part")
        << "noworkbook.xlsx" << XlsxFixture::zipBytes(parts) << "缺少 xl/workbook.xml";
    // Index 99 and the count of <si> entries both point past the last shared string, since indices
    // start at 0; count is the one just out of range.
    for (const QByteArray &index : {QByteArray("99"), QByteArray("count")}) {
        parts = XlsxFixture::workbookParts(ListRows);
        const QByteArray count =
            QByteArray::number(std::find_if(parts.cbegin(), parts.cend(), [](const auto &part) {
                                   return part.first == u"xl/sharedStrings.xml";
                               })->second.count("<si>"));
        XlsxFixture::replaceInPart(parts, QStringLiteral("xl/worksheets/list.xml"), "<v>0</v>",
                                   "<v>" + (index == "count" ? count : index) + "</v>");
        QTest::newRow("shared string index " + index)
            << "badindex.xlsx" << XlsxFixture::zipBytes(parts) << "xl/worksheets/list.xml";
    }
    QTest::newRow("zip that is no workbook")
        << "other.xlsx" << XlsxFixture::zipBytes({{QStringLiteral("readme.txt"), "hi"}})
        << "缺少 _rels/.rels";
    QTest::newRow("text named .xlsx")
        << "text.xlsx" << QByteArray("a,b\n") << "不是完整的 Excel 活頁簿";
    // The length 12 is given explicitly, covering the eight leading bytes and the four x's.
    QTest::newRow("old .xls") << "old.xls"
                              << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"
                                            "xxxx",
                                            12)
                              << "舊版 Excel";
    QTest::newRow("UTF-16 without BOM")
        << "nobom.csv" << encoded(ListCsv, "UTF-16LE") << "文字編碼";
    // Plain ASCII in UTF-16 decodes as UTF-8 without a fault, NULs and all.
    QTest::newRow("ASCII UTF-16 without BOM")
        << "nobom16.csv" << encoded(QStringLiteral("Wang,Taipei\r\n"), "UTF-16LE") << "文字編碼";
    // Separators and blank records only: no row holds a value, so the read gives the empty-list
    // problem instead of rows.
    QTest::newRow("no value at all")
        << "blank.csv" << QByteArray(",,\r\n\r\n,\r\n") << "沒有名單資料";
    QTest::newRow("workbook without a value")
        << "blank.xlsx" << workbookBytes({}) << "沒有名單資料";
    // The quote opened in row 2 is never closed; the reason names the row where it began.
    QTest::newRow("unclosed quote") << "open.csv" << QByteArray("a,b\n\"c,d\ne,f\n") << "第 2 列";
}

void TestListFile::unreadableFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString path = write(name, bytes);
    const ListRead read = readListFile(path);
    // The reason is only required to contain the expected words, since it may say more; every
    // failure leaves no rows and names the path and a read.
    QVERIFY2(read.reason().contains(reason), qPrintable(read.reason()));
    QVERIFY(read.rows.isEmpty());
    QCOMPARE(read.failure->path, path);
    QCOMPARE(read.failure->action, FileFailure::Action::Read);
}

// The window words it as every failed read: the file's path, then the
// system's reason, said once.
void TestListFile::aMissingFileIsAFailureOfThatFile()
{
    const QString path = m_dir.filePath(QStringLiteral("沒有這個名單.csv"));
    const ListRead read = readListFile(path);
    QVERIFY(read.failure);
    QCOMPARE(read.failure->path, path);
    QCOMPARE(read.failure->action, FileFailure::Action::Read);
    // failure->text() adds the "無法讀取" opening itself, so the reason must not repeat it.
    QVERIFY2(!read.reason().contains(QStringLiteral("無法讀取")), qPrintable(read.reason()));
    QVERIFY(read.failure->text().startsWith(QStringLiteral("無法讀取檔案：")
                                            + QDir::toNativeSeparators(path)));
}

// Columns AA and AB come after Z, not over A and B.
void TestListFile::columnsPastZKeepTheirPlace()
{
    // Twenty-eight columns reach AB, so a column parser that drops a letter would write over A and
    // B.
    QStringList fields;
    for (int column = 1; column <= 28; ++column)
        fields.append(QStringLiteral("欄%1").arg(column));
    const QList<ListRow> rows{{1, fields}};
    const ListRead read = readListFile(write(QStringLiteral("wide.xlsx"), workbookBytes(rows)));
    QVERIFY2(read.ok(), qPrintable(read.reason()));
    QCOMPARE(describe(read.rows), describe(rows));
}

// What the fuzzers (tests/fuzz) found, read through both entry points: the
// workbook on a device and the file. A .parts finding is the XML of a
// workbook's parts, as fuzz_xlsxxml makes a workbook of it.
void TestListFile::fuzzFindingsKeepTheRules_data()
{
    QTest::addColumn<QString>("finding");
    QTest::addColumn<QString>("problem");
    QTest::newRow("fuzz_xlsx: no value, yet no problem") << "xlsx-1.xlsx"
                                                         << "沒有名單資料";
    QTest::newRow("fuzz_xlsxxml: the same") << "xlsxxml-1.parts"
                                            << "沒有名單資料";
    QTest::newRow("fuzz_xlsxxml: the same again") << "xlsxxml-2.parts"
                                                  << "沒有名單資料";
}

void TestListFile::fuzzFindingsKeepTheRules()
{
    QFETCH(QString, finding);
    QFETCH(QString, problem);
    // An empty result means the finding file was not found next to the test.
    QByteArray bytes = readAll(QFINDTESTDATA(QStringLiteral("findings/") + finding));
    QVERIFY(!bytes.isEmpty());
    // A .parts finding is only XML, so it is made into a zipped workbook before either reader sees
    // it.
    if (finding.endsWith(u".parts"))
        bytes = XlsxFixture::workbookFromXml(bytes);
    QBuffer device(&bytes);
    // Reads straight from an in-memory device, the entry point the fuzzers use.
    const ListRead read = readXlsxFirstSheet(&device);
    QVERIFY2(ListRules::broken(read, ListRules::Source::Workbook).isEmpty(),
             qPrintable(ListRules::broken(read, ListRules::Source::Workbook)));
    QVERIFY2(read.reason().contains(problem), qPrintable(read.reason()));
    // The file entry point, given the same bytes as .xlsx, must give exactly the same reason.
    QCOMPARE(readListFile(write(QStringLiteral("finding.xlsx"), bytes)).reason(), read.reason());
}

void TestListFile::aLongReadTellsItsProgressAndStopsWhenTold_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("CSV")
        << "long.csv"
        << QStringLiteral("王小明,台北市中正區重慶南路一段122號\r\n").toUtf8().repeated(50000);
    // These 50000 rows carry no r attribute, so each is numbered after the one before.
    QTest::newRow("xlsx") << "long.xlsx"
                          << XlsxFixture::workbookBytes(XlsxFixture::repeatedSheetRows(
                                 R"(<row><c t="inlineStr"><is><t>王小明</t></is></c></row>)",
                                 50000));
}

// Progress comes in steps that only grow; false from it stops the read,
// which then has neither rows nor a problem.
void TestListFile::aLongReadTellsItsProgressAndStopsWhenTold()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = write(name, bytes);
    QList<std::pair<int, int>> steps;
    // The callback records every (done, total) pair and lets the read go on.
    const ListRead whole = readListFile(path, [&](int done, int total) {
        steps.append({done, total});
        return true;
    });
    QVERIFY2(whole.ok(), qPrintable(whole.reason()));
    QCOMPARE(whole.rows.size(), 50000);
    // 50000 rows must be reported in at least four steps, done rising strictly and never past
    // total.
    QVERIFY(steps.size() >= 4);
    for (qsizetype i = 1; i < steps.size(); ++i) {
        QVERIFY(steps[i].first > steps[i - 1].first);
        QVERIFY(steps[i].first <= steps[i].second);
    }

    int calls = 0;
    // True on the first two calls and false on the third; the read stops at that call, so exactly
    // three are made.
    const ListRead stopped = readListFile(path, [&](int, int) { return ++calls < 3; });
    QVERIFY(stopped.cancelled);
    QVERIFY(!stopped.ok());
    QVERIFY(stopped.rows.isEmpty());
    // A cancelled read is not a failure: it has no problem and no rows.
    QVERIFY(!stopped.failure);
    QCOMPARE(calls, 3);
}

// Runs under QCoreApplication, as nothing here needs a GUI.
QTEST_GUILESS_MAIN(TestListFile)
#include "tst_listfile.moc"
