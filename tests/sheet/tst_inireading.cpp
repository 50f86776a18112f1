// Reading rules of the INI module: what a lookup returns for a given file.
#include "ini/inidocument.h"
#include "ini/iniutil.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Most cases write their bytes to a file in m_dir and read back through IniUtil. This means the
// detection of encoding and line ends is exercised from disk rather than from a string.
class TestIniReading : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // By default every call overwrites the same file name, so each data row replaces the previous
    // fixture. A failed open or a short write stops the whole run through qFatal, so no test can
    // read a partial fixture.
    QString writeFile(const QByteArray &bytes, const QString &name = QStringLiteral("t.ini"))
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(bytes) != bytes.size())
            qFatal("cannot write fixture");
        return path;
    }

private Q_SLOTS:
    void readString_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        QTest::newRow("plain") << QByteArray("[info]\nMode=2\n") << "info"
                               << "Mode"
                               << "2";
        // Section and key names match case-insensitively. Blanks around names, around "=" and at
        // both ends of the value are dropped.
        QTest::newRow("section case") << QByteArray("[INFO]\nMode=2\n") << "info"
                                      << "Mode"
                                      << "2";
        QTest::newRow("key case") << QByteArray("[info]\nmode=2\n") << "info"
                                  << "MODE"
                                  << "2";
        QTest::newRow("blanks around names")
            << QByteArray("  [ info ]  \n\t Mode \t= 2 \n") << "info"
            << "Mode"
            << "2";
        // Only the blanks at the ends go; the run of two spaces inside survives.
        QTest::newRow("blanks inside value kept") << QByteArray("[a]\nk= x  y \n") << "a"
                                                  << "k"
                                                  << "x  y";
        // A matched pair of double or single quotes is removed after trimming, and the blanks
        // inside the quotes stay. Mismatched quotes, or one quote alone, leave the text as it is.
        QTest::newRow("double quotes") << QByteArray("[a]\nk=\" padded \"\n") << "a"
                                       << "k"
                                       << " padded ";
        QTest::newRow("single quotes") << QByteArray("[a]\nk='v'\n") << "a"
                                       << "k"
                                       << "v";
        QTest::newRow("unmatched quotes kept") << QByteArray("[a]\nk=\"v'\n") << "a"
                                               << "k"
                                               << "\"v'";
        QTest::newRow("lone quote kept") << QByteArray("[a]\nk=\"\n") << "a"
                                         << "k"
                                         << "\"";
        // With duplicates, the first key and the first section, matched regardless of case, win. A
        // later section of the same name is never searched, so a key found only there reads as
        // empty.
        QTest::newRow("first duplicate key") << QByteArray("[a]\nk=1\nk=2\n") << "a"
                                             << "k"
                                             << "1";
        QTest::newRow("first duplicate section") << QByteArray("[a]\nk=1\n[b]\n[A]\nk=2\n") << "a"
                                                 << "k"
                                                 << "1";
        QTest::newRow("key only in second duplicate") << QByteArray("[a]\nx=1\n[a]\nk=2\n") << "a"
                                                      << "k"
                                                      << "";
        // CRLF ends and a missing final newline read the same as plain LF lines.
        QTest::newRow("crlf") << QByteArray("[a]\r\nk=v\r\n") << "a"
                              << "k"
                              << "v";
        QTest::newRow("no final newline") << QByteArray("[a]\nk=v") << "a"
                                          << "k"
                                          << "v";
        // Every miss returns an empty QString: a missing section, a missing key, or a key above
        // any section header.
        QTest::newRow("missing section") << QByteArray("[a]\nk=v\n") << "b"
                                         << "k"
                                         << "";
        QTest::newRow("missing key") << QByteArray("[a]\nk=v\n") << "a"
                                     << "j"
                                     << "";
        QTest::newRow("key before any section") << QByteArray("k=v\n[a]\n") << "a"
                                                << "k"
                                                << "";
        QTest::newRow("empty value") << QByteArray("[a]\nk=\n") << "a"
                                     << "k"
                                     << "";
        // Only the first "=" splits the name from the value.
        QTest::newRow("equals in value") << QByteArray("[a]\nk=x=y\n") << "a"
                                         << "k"
                                         << "x=y";
        QTest::newRow("chinese names") << QByteArray("[標籤]\nTOPMARGIN=3\n") << "標籤"
                                       << "TOPMARGIN"
                                       << "3";
        // Trimming takes ASCII blanks only, so U+3000 at the start of the value is kept.
        QTest::newRow("ideographic space kept") << QByteArray("[a]\nk=\xE3\x80\x80陳\n") << "a"
                                                << "k"
                                                << "\u3000陳";
        // There are no escapes; backslashes pass through as text.
        QTest::newRow("backslash is text") << QByteArray("[a]\nk=C:\\x\\n\n") << "a"
                                           << "k"
                                           << "C:\\x\\n";
        // A line starting with ';' is a comment and is skipped.
        QTest::newRow("comment line ignored") << QByteArray("[a]\n; note\nk=v\n") << "a"
                                              << "k"
                                              << "v";
        // Windows takes a line without "=" as a key without a value: it reads
        // as missing and hides a later line of the same key.
        QTest::newRow("line without equals hides the key") << QByteArray("[a]\n k \nk=v\n") << "a"
                                                           << "k"
                                                           << "";
        // "k v" is taken as a whole name that differs from "k", so it does not hide the later k=v.
        QTest::newRow("line without equals is no other key") << QByteArray("[a]\nk v\nk=v\n") << "a"
                                                             << "k"
                                                             << "v";
        // A header missing its closing bracket still opens section a.
        QTest::newRow("header without bracket") << QByteArray("[a\nk=v\n") << "a"
                                                << "k"
                                                << "v";
        // The UTF-8 BOM is dropped before parsing, so the first header still reads as [a].
        QTest::newRow("utf8 bom") << QByteArray("\xEF\xBB\xBF[a]\nk=姓名\n") << "a"
                                  << "k"
                                  << "姓名";
        // A carriage return on its own ends a line, as for the Windows profile functions.
        QTest::newRow("cr only") << QByteArray("[a]\rk=v\rj=w\r") << "a"
                                 << "j"
                                 << "w";
        // Here two lines end in CRLF, and one CR falls mid-line. That CR still splits "0=name-a"
        // from "1=line-b", so key 0 reads name-a and key 1 reads line-b.
        QTest::newRow("stray cr ends the line before it")
            << QByteArray("[1]\r\n0=name-a\r1=line-b\r\n") << "1"
            << "0"
            << "name-a";
        QTest::newRow("stray cr starts a line")
            << QByteArray("[1]\r\n0=name-a\r1=line-b\r\n") << "1"
            << "1"
            << "line-b";
    }

    void readString()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(IniUtil::readString(writeFile(file), section, key), expected);
    }

    // fromBytes parses bytes without touching a file. A bare "k" line blocks the key: contains is
    // false, value falls back to the caller's default, and keyNames lists no key at all.
    void lineWithoutEqualsHoldsNoValue()
    {
        const IniDocument doc = IniDocument::fromBytes(QStringLiteral("a.ini"), "[a]\nk\nk=v\n");
        QVERIFY(!doc.contains(u"a", u"k"));
        QCOMPARE(doc.value(u"a", u"k", QStringLiteral("default")), QStringLiteral("default"));
        QVERIFY(doc.keyNames(u"a").isEmpty());
    }

    // 5000 characters are stored, and the read returns exactly 2047 of them.
    void valueIsCutTo2047Characters()
    {
        const QByteArray longValue(5000, 'x');
        const QString path = writeFile("[a]\nk=" + longValue + "\n");
        QCOMPARE(IniUtil::readString(path, QStringLiteral("a"), QStringLiteral("k")),
                 QString(2047, u'x'));
    }

    // The four-byte UTF-8 character becomes a UTF-16 surrogate pair at positions 2046 and 2047.
    // Keeping 2047 units would leave half a pair, so the whole character is dropped, the trailing
    // "y" goes with it, and 2046 characters remain.
    void cutNeverSplitsASurrogatePair()
    {
        // 2046 ASCII characters, then a character outside the BMP.
        const QByteArray value = QByteArray(2046, 'x') + "\xF0\xA0\x80\x80" + "y";
        const QString read = IniUtil::readString(writeFile("[a]\nk=" + value + "\n"),
                                                 QStringLiteral("a"), QStringLiteral("k"));
        QCOMPARE(read, QString(2046, u'x'));
    }

    // The folder "absent" does not exist. Reading creates neither it nor the file, and each reader
    // returns its default: an empty string and -1.0.
    void missingFileGivesDefaultAndCreatesNothing()
    {
        const QString path = m_dir.filePath(QStringLiteral("absent/sys.ini"));
        QCOMPARE(IniUtil::readString(path, QStringLiteral("info"), QStringLiteral("Mode")),
                 QString());
        QCOMPARE(IniUtil::readFloat(path, QStringLiteral("標籤"), QStringLiteral("TOPMARGIN")),
                 -1.0);
        QVERIFY(!QFile::exists(path));
    }

    // readFloat returns -1.0 for anything that is not a finite number with a dot decimal: letters,
    // "2,5", an empty value, a missing key or "inf". Quotes are stripped as for strings, so "3" in
    // quotes gives 3.0.
    void readFloat_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<double>("expected");
        QTest::newRow("two and a half") << QByteArray("TOPMARGIN=2.5") << 2.5;
        QTest::newRow("whole") << QByteArray("TOPMARGIN=7") << 7.0;
        QTest::newRow("negative") << QByteArray("TOPMARGIN=-3") << -3.0;
        QTest::newRow("letters") << QByteArray("TOPMARGIN=abc") << -1.0;
        QTest::newRow("comma decimal") << QByteArray("TOPMARGIN=2,5") << -1.0;
        QTest::newRow("empty") << QByteArray("TOPMARGIN=") << -1.0;
        QTest::newRow("absent") << QByteArray("OTHER=1") << -1.0;
        QTest::newRow("not finite") << QByteArray("TOPMARGIN=inf") << -1.0;
        QTest::newRow("quoted") << QByteArray("TOPMARGIN=\"3\"") << 3.0;
    }

    void readFloat()
    {
        QFETCH(QByteArray, stored);
        QFETCH(double, expected);
        const QString path = writeFile("[標籤]\n" + stored + "\n");
        QCOMPARE(IniUtil::readFloat(path, QStringLiteral("標籤"), QStringLiteral("TOPMARGIN")),
                 expected);
    }

    // FF FE marks UTF-16 little-endian. The code units then follow in the host's order, copied
    // straight out of the QString.
    void utf16WithBomReads()
    {
        QByteArray bytes("\xFF\xFE");
        const QString text = QStringLiteral("[標籤]\r\nTOPMARGIN=3\r\n");
        bytes += QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
        QCOMPARE(IniUtil::readString(writeFile(bytes), QStringLiteral("標籤"),
                                     QStringLiteral("TOPMARGIN")),
                 QStringLiteral("3"));
    }

    // Since the second byte of each pair is 0x5C, the reader must take each two-byte pair as one
    // character rather than splitting at the backslash. The document loaded from the file must
    // also report LegacyBig5.
    void big5FileReads()
    {
        // 許功蓋 in Big5: every second byte is a backslash.
        const QByteArray bytes("[1]\r\n0=\xB3\x5C\xA5\x5C\xBB\x5C\r\n");
        const QString path = writeFile(bytes, QStringLiteral("姓名1.ini"));
        QCOMPARE(IniUtil::readString(path, QStringLiteral("1"), QStringLiteral("0")),
                 QStringLiteral("許功蓋"));
        QCOMPARE(IniDocument::load(path).encoding(), IniEncoding::LegacyBig5);
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestIniReading)
#include "tst_inireading.moc"
