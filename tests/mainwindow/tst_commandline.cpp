// The program run as a command, with no display: what it writes, and for
// each mistake one line on stderr, its exit code and no file left behind.
#include "lists/listfile.h"
#include "sheet/sheetpage.h"
#include "tests/common/filefixture.h"
#include "tests/common/pdfwords.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

namespace {

// Outcome of one run: the exit code, or -1 when the process did not end normally, and both output
// streams decoded as UTF-8.
struct Ran {
    int exitCode = -1;
    QString out;
    QString err;
};

// No X server and no platform chosen: the program must choose its own.
Ran runProgram(const QStringList &arguments, const QString &workingDirectory)
{
    QProcess program;
    // Starting from the test's own environment keeps everything else the program may read, such as
    // PATH and HOME; only the three variables that would name a display or a platform are removed.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(workingDirectory);
    program.start(QStringLiteral(CENHE_PROGRAM), arguments);
    // A run that takes longer than a minute is killed, so a hung program cannot stall the whole
    // suite.
    if (!program.waitForFinished(60000))
        program.kill();
    // exitCode() means something only after a normal exit, so a crash is reported as -1, a value
    // no test here expects.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

#ifdef Q_OS_UNIX
// What a name is and holds, without opening anything that is no file:
// kind, inode and device number, and a regular file's bytes.
QString entryAt(const QString &path)
{
    // Zero-initialised, so no field holds garbage if it is read.
    struct stat entry {
    };
    // lstat rather than stat: a symbolic link is described as itself and nothing it points to is
    // followed. Any failure, such as a name that does not exist, reads as "missing".
    if (::lstat(QFile::encodeName(path).constData(), &entry) != 0)
        return QStringLiteral("missing");
    // Masking with S_IFMT keeps only the type bits, so the string changes when the kind of entry
    // changes but not when its permission bits do. The inode shows whether the name was replaced,
    // and st_rdev tells device nodes apart.
    const QString named =
        QStringLiteral("%1 %2 %3").arg(entry.st_mode & S_IFMT).arg(entry.st_ino).arg(entry.st_rdev);
    // Only a regular file is read. Opening a FIFO for reading would wait for a writer, and a
    // device may never end. The hex form lets two snapshots be compared as plain strings.
    return S_ISREG(entry.st_mode) ? named + QString::fromLatin1(readAll(path).toHex()) : named;
}
#endif

} // namespace

// Every test shares one temporary folder. It holds the data folder and out.pdf, and it is the
// working directory of every run, so a test can check that a run left no file in it.
class TestCommandLine : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString data() const { return m_dir.filePath(QStringLiteral("data")); }
    QString pdf() const { return m_dir.filePath(QStringLiteral("out.pdf")); }

private Q_SLOTS:
    // Runs once for the whole class. Tests that change the data folder put their own files
    // elsewhere, so this setup holds for all of them.
    void initTestCase()
    {
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("data")));
        // The settings use CRLF line endings and name kind 2 in Mode. The export test below relies
        // on that kind.
        writeAll(QDir(data()).filePath(QStringLiteral("sys.ini")),
                 "[info]\r\nMode=2\r\n[標籤]\r\nTOPMARGIN=3.41\r\n");
        // Page 3 is left out on purpose. The summary reports it as having no data, and the
        // mistakes rows use "--pages 3" to get a span with nothing in it.
        for (int page : {1, 2, 4}) {
            SheetPage::Cells cells;
            cells[0] = {QStringLiteral("首%1").arg(page)};
            cells[69] = {QStringLiteral("末%1").arg(page)};
            // writePage signals success by returning something false or empty, hence the negation.
            QVERIFY(!SheetPage::writePage(
                QDir(data()).filePath(SheetPage::pageFileName(QStringLiteral("地址"), page)),
                cells));
        }
    }

    // Removing the PDF before each test means one test's output cannot satisfy another test's
    // check. It also keeps the working folder free of files for the mistakes test.
    void init() { QFile::remove(pdf()); }

    void writesEveryPageWithTextInOrder()
    {
        const QByteArray settingsBefore = readAll(QDir(data()).filePath(QStringLiteral("sys.ini")));
        const Ran ran = runProgram({QStringLiteral("--pdf"), pdf(), data()}, m_dir.path());
        QCOMPARE(ran.err, QString());
        QCOMPARE(ran.exitCode, 0);
        // The span runs from the lowest page file to the highest, here 1 to 4, and the gap at page
        // 3 is named.
        QCOMPARE(ran.out.trimmed(), QStringLiteral("第 1–4 頁，共 6 張，第 3 頁無資料"));
        // A PDF run only reads sys.ini; its bytes must be unchanged.
        QCOMPARE(readAll(QDir(data()).filePath(QStringLiteral("sys.ini"))), settingsBefore);
        // Four files: sys.ini and the three page files written by initTestCase.
        QCOMPARE(QDir(data()).entryList(QDir::Files).size(),
                 4); // nothing added: no lock, no backup
        const QList<PdfWord> words = pdfWords(pdf());
        // An empty word list is taken to mean the extraction tool is absent, which is reported
        // rather than failed as a wrong layout.
        if (words.isEmpty())
            QFAIL("pdftotext is missing: scripts/setup.sh installs poppler-utils");
        QStringList order;
        for (const PdfWord &word : words)
            order.append(word.text);
        // Words come page by page and, within a page, cell 1 before cell 70. Page 3 contributes
        // nothing.
        QCOMPARE(order, QStringList({"首1", "末1", "首2", "末2", "首4", "末4"}));
    }

    // A folder whose kind was never styled prints as a first start does:
    // the initial sizes with 自動縮小, a written-out address whole on one
    // line of its box (label 1's address box: 5.0 to 42.3 mm across).
    void firstStartFolderPrintsLongAddressesWhole()
    {
        const QString address =
            QStringLiteral("新北市板橋區文化路一段二百一十一巷四十五弄六十七號十八樓之九");
        QTemporaryDir folder;
        // This sys.ini has no [標籤] section, unlike the shared data folder, so no sizes are set.
        writeAll(QDir(folder.path()).filePath(QStringLiteral("sys.ini")), "[info]\r\nMode=2\r\n");
        SheetPage::Cells cells;
        cells[0] = {QStringLiteral("林志明"), QStringLiteral("民國六十年十二月廿八日"), address};
        QVERIFY(!SheetPage::writePage(
            QDir(folder.path()).filePath(SheetPage::pageFileName(QStringLiteral("地址"), 1)),
            cells));
        const Ran ran = runProgram({QStringLiteral("--pdf"), pdf(), folder.path()}, m_dir.path());
        QCOMPARE(ran.exitCode, 0);
        const QList<PdfWord> words = pdfWords(pdf());
        if (words.isEmpty())
            QFAIL("pdftotext is missing: scripts/setup.sh installs poppler-utils");
        // Three words: name, birth and address, all from cell 1. The address must therefore come
        // out as a single word and not be split.
        QCOMPARE(words.size(), 3);
        QCOMPARE(words[2].text, address);
        QVERIFY2(
            words[2].box.left() >= 5.0 && words[2].box.right() <= 42.3,
            qPrintable(
                QStringLiteral("%1 to %2 mm").arg(words[2].box.left()).arg(words[2].box.right())));
    }

    // Each row gives the arguments, the expected exit code and a fragment of the one stderr line.
    // In these rows, 2 marks a command line that is wrong in itself, and 1 marks a failure met
    // while running.
    void mistakes_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        const QString out = QStringLiteral("OUT");
        QTest::newRow("unknown option")
            << QStringList{"--pdf", out, "--colour"} << 2 << "不認得選項「colour」";
        QTest::newRow("unknown options")
            << QStringList{"--pdf", out, "--colour", "--size"} << 2 << "不認得選項：colour, size";
        QTest::newRow("option without its value")
            << QStringList{"--pdf", out, "--kind"} << 2 << "「--kind」後面少了值";
        QTest::newRow("switch given a value")
            << QStringList{"--pdf", out, "--test-sheet=yes"} << 2 << "「--test-sheet」後面不接值";
        QTest::newRow("kind out of range")
            << QStringList{"--pdf", out, "--kind", "7"} << 2 << "--kind 必須是 1 到 4";
        QTest::newRow("pages backwards")
            << QStringList{"--pdf", out, "--pages", "5-2"} << 2 << "--pages 必須寫成";
        QTest::newRow("page 0") << QStringList{"--pdf", out, "--pages", "0"} << 2
                                << "--pages 必須寫成";
        QTest::newRow("pages from 0")
            << QStringList{"--pdf", out, "--pages", "0-3"} << 2 << "--pages 必須寫成";
        // 1 to 10000 is 10000 pages, one past the 9999 limit. The next row checks the same count
        // when the span starts at 2.
        QTest::newRow("one page more than a run takes")
            << QStringList{"--pdf", out, "--pages", "1-10000"} << 2 << "最多 9999 頁";
        QTest::newRow("one page more than a run takes, from page 2")
            << QStringList{"--pdf", out, "--pages", "2-10001"} << 2 << "最多 9999 頁";
        QTest::newRow("neither pdf nor print")
            << QStringList{"--kind", "2"} << 2 << "--pdf 輸出檔.pdf、--print 或 --export-list";
        QTest::newRow("pdf and a list") << QStringList{"--pdf", out, "--export-list", "OUT.csv"}
                                        << 2 << "--pdf 輸出檔.pdf、--print 或 --export-list";
        QTest::newRow("a list of the test sheet")
            << QStringList{"--export-list", "OUT.csv", "--test-sheet"} << 2
            << "--test-sheet 不能與 --export-list 一起用";
        QTest::newRow("a list named as no list")
            << QStringList{"--export-list", "OUT.ini"} << 1 << "只能匯出成 .csv 或 .xlsx 檔";
        QTest::newRow("a list of pages without labels")
            << QStringList{"--export-list", "OUT.xlsx", "--pages", "3"} << 1
            << "「地址」第 3 頁沒有任何標籤";
        QTest::newRow("a list in a missing folder")
            << QStringList{"--export-list", "/nonexistent-folder/x.csv"} << 1 << "無法寫入";
        QTest::newRow("two folders")
            << QStringList{"--pdf", out, "a", "b"} << 2 << "只能給一個資料夾";
        QTest::newRow("missing folder")
            << QStringList{"--pdf", out, "/nonexistent-folder"} << 1 << "找不到資料夾";
        QTest::newRow("no pages with text")
            << QStringList{"--pdf", out, "--pages", "3"} << 1 << "第 3 頁沒有任何資料";
        QTest::newRow("unwritable out")
            << QStringList{"--pdf", "/nonexistent-folder/x.pdf"} << 1 << "無法寫入";
        QTest::newRow("unknown printer")
            << QStringList{"--print", "--printer", "沒有這台"} << 1 << "沒有這台";
    }

    void mistakes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        // "OUT" stands in the rows for the PDF path, which is only known once the temporary folder
        // exists.
        arguments.replaceInStrings(QStringLiteral("OUT"), pdf());
        // The folder first, so that an option may end the line.
        if (!arguments.contains(QStringLiteral("/nonexistent-folder"))
            && !arguments.contains(QStringLiteral("a")))
            arguments.prepend(data());
        const Ran ran = runProgram(arguments, m_dir.path());
        QCOMPARE(ran.exitCode, exitCode);
        QVERIFY2(ran.err.contains(message), qPrintable(ran.err));
        // The message must be the program's own Chinese text, with no English wording from an
        // argument parser.
        QVERIFY2(!ran.err.contains(QRegularExpression(QStringLiteral("[Oo]ption|[Vv]alue"))),
                 qPrintable(ran.err));
        // Exactly one line, ended by its newline.
        QCOMPARE(ran.err.count(u'\n'), 1);
        QVERIFY(ran.err.startsWith(QStringLiteral("cenhe: ")));
        QVERIFY(ran.out.isEmpty());
        // Only files are listed, so the data folder itself does not count.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files),
                 QStringList()); // no PDF, no temporary file
    }

    // A run takes as many pages as the window's 可列印頁數 does, and no more.
    void longestSpanOfPages_data()
    {
        QTest::addColumn<QString>("span");
        QTest::addColumn<QString>("summary");
        QTest::newRow("pages 1 to 9999") << "1-9999"
                                         << "第 1–9999 頁，共 6 張";
        // Starting at 2 drops page 1, and the count falls from 6 to 4. That shows the span really
        // starts there, even though it is 9999 pages long.
        QTest::newRow("pages 2 to 10000") << "2-10000"
                                          << "第 2–10000 頁，共 4 張";
    }

    void longestSpanOfPages()
    {
        QFETCH(QString, span);
        QFETCH(QString, summary);
        const Ran ran =
            runProgram({QStringLiteral("--pdf"), pdf(), QStringLiteral("--pages"), span, data()},
                       m_dir.path());
        QCOMPARE(ran.err, QString());
        QCOMPARE(ran.exitCode, 0);
        QVERIFY2(ran.out.startsWith(summary), qPrintable(ran.out));
        // Only the PDF header is checked; the summary already covers the content.
        QVERIFY(readAll(pdf()).startsWith("%PDF-"));
    }

#ifdef Q_OS_UNIX
    // --pdf writes a new file or replaces a PDF or an empty file; pointed by
    // mistake at anything else it refuses in one line and changes nothing.
    void refusesToWriteOverWhatIsNoPdf_data()
    {
        QTest::addColumn<QString>("target"); // a name in the data folder, or what to make
        QTest::newRow("a page file") << "地址1.ini";
        QTest::newRow("sys.ini") << "sys.ini";
        QTest::newRow("another file") << "another file";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a pipe") << "pipe";
        QTest::newRow("a device node") << "device";
    }

    void refusesToWriteOverWhatIsNoPdf()
    {
        QFETCH(QString, target);
        const QTemporaryDir elsewhere;
        QString path = QDir(data()).filePath(target);
        // The POSIX calls below need the path in the file system's encoding.
        const QByteArray name = QFile::encodeName(elsewhere.filePath(QStringLiteral("標籤.pdf")));
        // The first two rows aim at files already in the data folder. Each other row makes its
        // target as 標籤.pdf in a separate folder, so the data folder's own listing is untouched.
        if (target == u"another file") {
            path = elsewhere.filePath(QStringLiteral("標籤.pdf"));
            writeAll(path, "名單，還沒印");
        } else if (target == u"folder") {
            path = elsewhere.filePath(QStringLiteral("標籤.pdf"));
            QVERIFY(QDir().mkdir(path));
        } else if (target == u"pipe") {
            path = elsewhere.filePath(QStringLiteral("標籤.pdf"));
            QCOMPARE(::mkfifo(name.constData(), 0644), 0);
        } else if (target == u"device") {
            path = elsewhere.filePath(QStringLiteral("標籤.pdf"));
            // Making device nodes usually needs root, so without it the row is skipped instead of
            // failed.
            if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("only an administrator makes device nodes");
        }
        const QString before = entryAt(path);
        // System entries are listed too, so that a pipe, device node or temporary file left behind
        // shows up in the comparison.
        const QStringList dataBefore = QDir(data()).entryList(QDir::AllEntries | QDir::System);
        const QStringList elsewhereBefore =
            QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::System);

        const Ran ran = runProgram({QStringLiteral("--pdf"), path, data()}, m_dir.path());
        QCOMPARE(ran.exitCode, 1);
        QVERIFY2(ran.err.startsWith(QStringLiteral("cenhe: 無法寫入檔案：")), qPrintable(ran.err));
        QVERIFY2(ran.err.contains(QFileInfo(path).fileName()), qPrintable(ran.err));
        QCOMPARE(ran.err.count(u'\n'), 1);
        QVERIFY(ran.out.isEmpty());
        // Same type, inode and, for a regular file, the same bytes: the target was neither
        // rewritten nor replaced.
        QCOMPARE(entryAt(path), before);
        QCOMPARE(QDir(data()).entryList(QDir::AllEntries | QDir::System), dataBefore);
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::System),
                 elsewhereBefore);
    }
#endif

    void replacesAPdfOrAnEmptyFile_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("an earlier PDF") << QByteArray("%PDF-1.4\n% an earlier export\n");
        QTest::newRow("an empty file") << QByteArray();
    }

    void replacesAPdfOrAnEmptyFile()
    {
        QFETCH(QByteArray, before);
        writeAll(pdf(), before);
        const Ran ran = runProgram({QStringLiteral("--pdf"), pdf(), data()}, m_dir.path());
        QCOMPARE(ran.err, QString());
        QCOMPARE(ran.exitCode, 0);
        const QByteArray written = readAll(pdf());
        QVERIFY(written.startsWith("%PDF-"));
        // The new output must differ from what was there. For the empty file, any PDF does.
        QVERIFY(written != before);
    }

    void exportsTheLabelsOfAKind_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("options");
        // Each expected row after the header gives only name, page and cell. The test adds the
        // empty birth and address fields itself.
        QTest::addColumn<QList<QStringList>>("rows");
        const QStringList header{"姓名", "生辰", "地址", "頁", "格"};
        QTest::newRow("every page, CSV") << "名單.csv" << QStringList()
                                         << QList<QStringList>{header,
                                                               {"首1", "1", "1"},
                                                               {"末1", "1", "70"},
                                                               {"首2", "2", "1"},
                                                               {"末2", "2", "70"},
                                                               {"首4", "4", "1"},
                                                               {"末4", "4", "70"}};
        QTest::newRow("pages 2 to 3, xlsx")
            << "名單.xlsx" << QStringList{"--pages", "2-3"}
            << QList<QStringList>{header, {"首2", "2", "1"}, {"末2", "2", "70"}};
        // No rows means the export is expected to fail.
        QTest::newRow("kind 1 has no labels")
            << "名單.csv" << QStringList{"--kind", "1"} << QList<QStringList>();
    }

    // The folder's sys.ini names kind 2; its pages 1, 2 and 4 hold labels
    // in cells 1 and 70, which have no birth or address.
    void exportsTheLabelsOfAKind()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, options);
        QFETCH(QList<QStringList>, rows);
        const QString list = m_dir.filePath(file);
        QFile::remove(list);
        // The folder goes last, after the options.
        const Ran ran = runProgram(QStringList{QStringLiteral("--export-list"), list} + options
                                       + QStringList{data()},
                                   m_dir.path());
        // The failure path expects exit code 1, a message and no file created.
        if (rows.isEmpty()) {
            QCOMPARE(ran.exitCode, 1);
            QVERIFY2(ran.err.contains(QStringLiteral("「姓名」沒有任何標籤")), qPrintable(ran.err));
            QVERIFY(!QFile::exists(list));
            return;
        }
        QCOMPARE(ran.err, QString());
        QCOMPARE(ran.exitCode, 0);
        // The count is the number of rows minus the header, for example 6 for every page.
        QCOMPARE(ran.out.trimmed(),
                 QStringLiteral("已匯出「地址」%1 個標籤到 %2")
                     .arg(rows.size() - 1)
                     .arg(QDir::toNativeSeparators(list)));
        QList<QStringList> read;
        for (ListRow &row : readListFile(list).rows)
            read.append(row.fields);
        QCOMPARE(read.size(), rows.size());
        QCOMPARE(read.first(), rows.first());
        const QStringList noBirthOrAddress{QString(), QString()};
        // For example {"首1", "1", "1"} becomes {"首1", "", "", "1", "1"}, matching the five header
        // columns.
        for (qsizetype i = 1; i < rows.size(); ++i)
            QCOMPARE(read[i], rows[i].mid(0, 1) + noBirthOrAddress + rows[i].mid(1));
    }

    void helpAndVersion()
    {
        // Version and help are asked for without a folder argument.
        const Ran version = runProgram({QStringLiteral("--version")}, m_dir.path());
        QCOMPARE(version.exitCode, 0);
        QVERIFY(version.out.startsWith(QStringLiteral("cenhe ")));
        const Ran help = runProgram({QStringLiteral("--help")}, m_dir.path());
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.contains(QStringLiteral("--test-sheet")));
    }

    // The help is the program's own, in Chinese: how to call it, every
    // option with its value and what it does, the folder and the exit
    // codes, and no word of Qt's English help ("Usage:", "Options:").
    void helpInChinese_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("-h") << "-h";
        QTest::newRow("--help") << "--help";
        QTest::newRow("--help-all") << "--help-all";
    }

    void helpInChinese()
    {
        QFETCH(QString, option);
        const Ran help = runProgram({option}, m_dir.path());
        QCOMPARE(help.exitCode, 0);
        QCOMPARE(help.err, QString());
        QVERIFY2(
            help.out.startsWith(QStringLiteral("用法：cenhe --pdf 輸出檔.pdf [選項] [資料夾]\n")),
            qPrintable(help.out));
        // Each option must start a line indented by two spaces and be followed by a space, as an
        // entry of the option list.
        for (const char *listed :
             {"--pdf 輸出檔.pdf", "--print", "--export-list 輸出檔.csv|.xlsx", "--printer 印表機",
              "--kind 1-4", "--pages 起-迄", "--test-sheet", "-h, --help", "-v, --version"})
            QVERIFY2(help.out.contains(QStringLiteral("\n  ") + QString::fromUtf8(listed) + u' '),
                     listed);
        QVERIFY(help.out.contains(QStringLiteral("\n選項：\n")));
        QVERIFY(help.out.contains(QStringLiteral("結束碼：")));
        // Whitelist of Latin words the help may use. Any run of two or more ASCII letters outside
        // it fails the test, which catches English text from Qt's parser, such as "Usage" or
        // "Options".
        static const QStringList Ours{
            "cenhe", "pdf", "print", "printer", "kind", "pages", "test", "sheet", "help", "version",
            "PDF",   "sys", "ini",   "export",  "list", "csv",   "xlsx", "CSV",   "UTF",  "Excel"};
        static const QRegularExpression Word(QStringLiteral("[A-Za-z]{2,}"));
        for (auto it = Word.globalMatch(help.out); it.hasNext();) {
            const QString word = it.next().captured();
            QVERIFY2(Ours.contains(word), qPrintable(word));
        }
    }
};

// The test itself needs no GUI; the program runs in its own process.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
