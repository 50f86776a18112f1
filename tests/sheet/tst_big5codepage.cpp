// The code page table the predecessor's files are read and written with:
// the same bytes give the same text on every system we build for.
#include "ini/big5codepage.h"

#include <QTest>

class TestBig5CodePage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every row below relies on Big5CodePage::available() being true; a failure here stops the run
    // before the rows report confusing mismatches.
    void initTestCase() { QVERIFY(Big5CodePage::available()); }

    void decodes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QByteArray("0=abc") << QStringLiteral("0=abc");
        QTest::newRow("names") << QByteArray::fromHex("a4fda46aa9fa") << QStringLiteral("王大明");
        // The trail byte is the ASCII letter 'j', so the decoder must pair it with the lead byte
        // before treating any byte as plain ASCII.
        QTest::newRow("trail byte that is a letter") << QByteArray("\xa4j") << QStringLiteral("大");
        // Each of these pairs ends in a backslash byte, which must stay inside its character
        // rather than act as an escape.
        QTest::newRow("backslash trail bytes")
            << QByteArray::fromHex("b35ca55cbb5c") << QStringLiteral("許功蓋");
        QTest::newRow("euro, Microsoft's addition")
            << QByteArray::fromHex("a3e1") << QStringLiteral("€");
        // A lead byte with no partner decodes to one U+FFFD; decoding goes on with the next byte,
        // so before '1' the digit survives and an unmapped pair still lets 王 after it decode.
        QTest::newRow("lead byte at the end")
            << QByteArray::fromHex("aa4ca4") << QStringLiteral("林\uFFFD");
        QTest::newRow("lead byte before a digit")
            << QByteArray::fromHex("a431") << QStringLiteral("\uFFFD1");
        QTest::newRow("pair without a character")
            << QByteArray::fromHex("a3c0a4fd") << QStringLiteral("\uFFFD王");
    }

    void decodes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(Big5CodePage::decode(bytes), text);
    }

    void encodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("names") << QStringLiteral("0=王大明")
                               << QByteArray("0=\xa4\xfd\xa4j\xa9\xfa");
        // A character the table lacks becomes one '?' byte while its neighbour encodes normally;
        // 林's second byte is the letter 'L'.
        QTest::newRow("character big5 lacks") << QStringLiteral("林堃") << QByteArray("\xaaL?");
        QTest::newRow("latin letter big5 lacks") << QStringLiteral("é") << QByteArray("?");
        QTest::newRow("empty") << QString() << QByteArray();
    }

    void encodes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(Big5CodePage::encode(text), bytes);
    }
};

QTEST_GUILESS_MAIN(TestBig5CodePage)
#include "tst_big5codepage.moc"
