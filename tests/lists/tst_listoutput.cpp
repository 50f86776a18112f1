// Lists written as CSV and .xlsx: read back the same by the program's own
// reader and, for a workbook, by a second one; never written over a file
// that is no list of the kind named.
#include "lists/csvtext.h"
#include "lists/listfile.h"
#include "lists/listoutput.h"
#include "lists/xlsxworkbook.h"
#include "tests/common/filefixture.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Values as they come in names, addresses and exam names: characters only
// Big5-HKSCS (堃) or CNS 11643 (䶵) has, an astral CNS character (𪜶),
// the RFC 4180 specials, blanks at the ends, numbers and text that looks
// like a workbook escape.
QList<QStringList> sampleRows()
{
    return {
        {QStringLiteral("姓名"), QStringLiteral("地址"), QStringLiteral("頁"),
         QStringLiteral("格")},
        {QStringLiteral("陳堃"), QStringLiteral("台北市, 中正區"), QStringLiteral("1"),
         QStringLiteral("70")},
        {QStringLiteral("林䶵𪜶"), QStringLiteral("他說\"好\""), QStringLiteral("2"),
         QStringLiteral("1")},
        {QStringLiteral("第一行\n第二行"), QStringLiteral("CR LF\r\n在中間"), QStringLiteral("12"),
         QStringLiteral("5")},
        {QStringLiteral("  前後有空白 "), QStringLiteral("_x000D_ 與 _x005F_"),
         QStringLiteral("007"), QStringLiteral("0")},
    };
}

// Why a write failed; empty when it did not.
QString failureOf(const FileResult &result)
{
    return result ? result->reason : QString();
}

QList<QStringList> fieldsOf(const ListRead &read)
{
    QList<QStringList> rows;
    for (const ListRow &row : read.rows)
        rows.append(row.fields);
    return rows;
}

} // namespace

class TestListOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // UTF-8 with a BOM, CRLF after every row, and quotes only where needed.
    void csvIsUtf8WithBomAndCrlf()
    {
        const QByteArray bytes =
            CsvText::bytes({{QStringLiteral("姓名"), QStringLiteral("頁")},
                            {QStringLiteral("a,b"), QStringLiteral("他說\"好\"")},
                            {QStringLiteral("x\ny"), QStringLiteral("1")}});
        QCOMPARE(bytes,
                 QByteArray("\xEF\xBB\xBF")
                     + QStringLiteral("姓名,頁\r\n"
                                      "\"a,b\",\"他說\"\"好\"\"\"\r\n"
                                      "\"x\ny\",1\r\n")
                           .toUtf8());
    }

    void readBackAsWritten_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("CSV") << "名單.csv";
        QTest::newRow("xlsx") << "名單.xlsx";
        QTest::newRow("upper-case suffix") << "名單.XLSX";
    }

    // What is written reads back row for row, value for value.
    void readBackAsWritten()
    {
        QFETCH(QString, file);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        QCOMPARE(failureOf(ListOutput::write(path, sampleRows())), QString());
        const ListRead read = readListFile(path);
        QVERIFY2(read.ok(), qPrintable(read.reason()));
        QCOMPARE(fieldsOf(read), sampleRows());
        QCOMPARE(read.rows.last().sourceRow, 5);
    }

    // Python's zipfile and ElementTree read the same rows from the workbook.
    void aSecondReaderReadsTheWorkbook()
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("名單.xlsx"));
        QCOMPARE(failureOf(ListOutput::write(path, sampleRows())), QString());
        QProcess reader;
        reader.start(python, {QStringLiteral(READXLSX_PATH), path});
        QVERIFY(reader.waitForFinished(20000));
        QCOMPARE(reader.exitCode(), 0);
        QList<QStringList> rows;
        for (const QJsonValue &row :
             QJsonDocument::fromJson(reader.readAllStandardOutput()).array())
            rows.append(row.toVariant().toStringList());
        QCOMPARE(rows, sampleRows());
    }

    void cellReferences()
    {
        QCOMPARE(XlsxWorkbook::cellReference(0, 0), QStringLiteral("A1"));
        QCOMPARE(XlsxWorkbook::cellReference(11, 25), QStringLiteral("Z12"));
        QCOMPARE(XlsxWorkbook::cellReference(2, 26), QStringLiteral("AA3"));
        QCOMPARE(XlsxWorkbook::cellReference(0, 701), QStringLiteral("ZZ1"));
        QCOMPARE(XlsxWorkbook::cellReference(0, 702), QStringLiteral("AAA1"));
    }

    void refusedTargetsAreLeftAlone_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("existing"); // empty: no file there
        QTest::addColumn<QString>("reason"); // empty: written
        const QByteArray page = QStringLiteral("[1]\r\n0=王小明\r\n").toUtf8();
        QTest::newRow("a page file") << "姓名1.ini" << page << "只能匯出成 .csv 或 .xlsx";
        QTest::newRow("sys.ini") << "sys.ini" << QByteArray("[info]\r\nMode=1\r\n")
                                 << "只能匯出成 .csv 或 .xlsx";
        QTest::newRow("no suffix") << "名單" << QByteArray() << "只能匯出成 .csv 或 .xlsx";
        QTest::newRow("a page file named .xlsx")
            << "姓名1.xlsx" << page << "不是 Excel 活頁簿，不會覆寫它";
        QTest::newRow("a workbook") << "舊名單.xlsx" << QByteArray("PK\x03\x04rest", 8) << "";
        QTest::newRow("an empty file") << "空.xlsx" << QByteArray() << "";
        QTest::newRow("a CSV") << "舊名單.csv" << QByteArray("a,b\r\n") << "";
        QTest::newRow("a new file") << "新名單.csv" << QByteArray() << "";
    }

    void refusedTargetsAreLeftAlone()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, existing);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        if (!existing.isEmpty() || file.startsWith(u'空'))
            writeAll(path, existing);
        const FileResult written = ListOutput::write(path, sampleRows());
        if (reason.isEmpty()) {
            QCOMPARE(failureOf(written), QString());
            QCOMPARE(fieldsOf(readListFile(path)), sampleRows());
            return;
        }
        QVERIFY(written);
        QVERIFY2(written->reason.contains(reason), qPrintable(written->reason));
        QCOMPARE(written->path, path);
        QCOMPARE(QFile::exists(path), !existing.isEmpty());
        if (!existing.isEmpty())
            QCOMPARE(readAll(path), existing);
    }

    void aFolderIsRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("名單.csv"));
        QVERIFY(QDir().mkdir(path));
        const FileResult written = ListOutput::write(path, sampleRows());
        QVERIFY(written);
        QCOMPARE(written->reason, QStringLiteral("這是資料夾，不是檔案"));
    }
};

QTEST_MAIN(TestListOutput)
#include "tst_listoutput.moc"
