// Writing rules of the INI module: what a write leaves in the file, and
// that a refused write leaves the file exactly as it was.
#include "ini/inidocument.h"
#include "ini/iniutil.h"

#include "tests/common/filefixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Restores write permission so the temporary folder can be removed.
struct PermissionGuard {
    // The file or folder whose permissions are put back.
    QString path;
    // The permissions as read when the guard is made.
    QFile::Permissions saved;
    // Must be constructed before the permissions are lowered, or it would save the lowered ones.
    explicit PermissionGuard(QString p)
        : path(std::move(p))
        , saved(QFile::permissions(path))
    { }
    // Running in the destructor means the permissions come back even when a QCOMPARE returns
    // early.
    ~PermissionGuard() { QFile::setPermissions(path, saved); }
};

// Read bits for every class and no write bits.
constexpr QFile::Permissions ReadOnlyFile =
    QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
// Adds the execute bits, so the folder's entries can still be reached but none can be created,
// renamed or removed.
constexpr QFile::Permissions ReadOnlyFolder =
    ReadOnlyFile | QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;

} // namespace

// Each case checks the exact bytes left by IniUtil::writeString. An empty, falsy FileResult means
// the write succeeded.
class TestIniWriting : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void write_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");

        // A missing file is created with CRLF line ends.
        QTest::newRow("new file") << QByteArray() << "info"
                                  << "Mode"
                                  << "1" << QByteArray("[info]\r\nMode=1\r\n");
        // An existing key is rewritten on its own line, and every other line keeps its bytes.
        QTest::newRow("in place") << QByteArray("[info]\nMode=2\nOther=x\n") << "info"
                                  << "Mode"
                                  << "3" << QByteArray("[info]\nMode=3\nOther=x\n");
        // The section and key are found regardless of case. The rewritten line keeps the file's
        // spelling "mode" but loses the blanks around the name and "=".
        QTest::newRow("in place, other case and blanks")
            << QByteArray("[INFO]\n  mode = 2 \n") << "info"
            << "Mode"
            << "3" << QByteArray("[INFO]\nmode=3\n");
        QTest::newRow("empty value") << QByteArray("[a]\nk=v\n") << "a"
                                     << "k"
                                     << "" << QByteArray("[a]\nk=\n");
        // A new key goes right after the section's last key line, ahead of the comment and blank
        // lines that follow it.
        QTest::newRow("new key after last key, before blank lines")
            << QByteArray("[a]\nx=1\n; note\n\n[b]\ny=2\n") << "a"
            << "k"
            << "v" << QByteArray("[a]\nx=1\nk=v\n; note\n\n[b]\ny=2\n");
        // In a section with no keys, the new key goes right under the header.
        QTest::newRow("new key in empty section") << QByteArray("[a]\n\n[b]\n") << "a"
                                                  << "k"
                                                  << "v" << QByteArray("[a]\nk=v\n\n[b]\n");
        // A section not found in the file is appended at the end.
        QTest::newRow("new section at end") << QByteArray("; top\n[a]\nx=1\n") << "b"
                                            << "k"
                                            << "v" << QByteArray("; top\n[a]\nx=1\n[b]\nk=v\n");
        // A missing final newline is supplied before anything is appended.
        QTest::newRow("file without final newline") << QByteArray("[a]\nx=1") << "b"
                                                    << "k"
                                                    << "v" << QByteArray("[a]\nx=1\n[b]\nk=v\n");
        QTest::newRow("new key, last line without newline") << QByteArray("[a]\nx=1") << "a"
                                                            << "k"
                                                            << "v" << QByteArray("[a]\nx=1\nk=v\n");
        // New lines take the file's own line end: CRLF here, a lone CR in the next two rows.
        QTest::newRow("crlf kept") << QByteArray("[a]\r\nx=1\r\n") << "a"
                                   << "k"
                                   << "v" << QByteArray("[a]\r\nx=1\r\nk=v\r\n");
        QTest::newRow("cr-only file, in place") << QByteArray("[a]\rk=1\rj=2\r") << "a"
                                                << "k"
                                                << "3" << QByteArray("[a]\rk=3\rj=2\r");
        QTest::newRow("cr-only file, new key") << QByteArray("[a]\rk=1\r") << "a"
                                               << "j"
                                               << "2" << QByteArray("[a]\rk=1\rj=2\r");
        // Two lines end in CRLF and one in CR, so CRLF is the dominant end for the new line. The
        // stray CR stays where it was.
        QTest::newRow("stray cr kept, new line takes the dominant end")
            << QByteArray("[1]\r\n0=name-a\r1=line-b\r\n") << "1"
            << "2"
            << "c" << QByteArray("[1]\r\n0=name-a\r1=line-b\r\n2=c\r\n");
        // One LF against two CRLF, so both the new header and the new key end in CRLF.
        QTest::newRow("mixed ends, new section takes the dominant end")
            << QByteArray("[a]\nx=1\r\ny=2\r\n") << "b"
            << "k"
            << "v" << QByteArray("[a]\nx=1\r\ny=2\r\n[b]\r\nk=v\r\n");
        // Only the first key of the first matching section changes. The later duplicate key and
        // the [A] section keep their values.
        QTest::newRow("first duplicate rewritten")
            << QByteArray("[a]\nk=1\nk=2\n[A]\nk=3\n") << "a"
            << "k"
            << "9" << QByteArray("[a]\nk=9\nk=2\n[A]\nk=3\n");
        // A bare "k" line is the key's entry, so it is filled in rather than a new line being
        // added, even with an empty value.
        QTest::newRow("line without equals filled in") << QByteArray("[a]\nk\nx=1\nk=2\n") << "a"
                                                       << "k"
                                                       << "v" << QByteArray("[a]\nk=v\nx=1\nk=2\n");
        QTest::newRow("line without equals takes an empty value")
            << QByteArray("[a]\nk\nx=1\n") << "a"
            << "k"
            << "" << QByteArray("[a]\nk=\nx=1\n");
        // Reading trims blanks and strips a matched pair of quotes. A value with a leading blank,
        // or one already in quotes, is therefore wrapped in double quotes so it reads back the
        // same.
        QTest::newRow("leading blank kept by quoting") << QByteArray("[a]\n") << "a"
                                                       << "k"
                                                       << " 陳" << QByteArray("[a]\nk=\" 陳\"\n");
        QTest::newRow("quoted value kept by quoting") << QByteArray("[a]\n") << "a"
                                                      << "k"
                                                      << "'x'" << QByteArray("[a]\nk=\"'x'\"\n");
        // A lone quote is written unquoted, because reading keeps an unmatched quote as it is.
        QTest::newRow("lone quote not quoted") << QByteArray("[a]\n") << "a"
                                               << "k"
                                               << "\"x" << QByteArray("[a]\nk=\"x\n");
        QTest::newRow("chinese") << QByteArray("[info]\nMode=2\n") << "標籤"
                                 << "TOPMARGIN"
                                 << "3" << QByteArray("[info]\nMode=2\n[標籤]\nTOPMARGIN=3\n");
    }

    void write()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);

        const QString path = m_dir.filePath(QStringLiteral("w.ini"));
        // The file is removed first, so the "new file" row, whose before is empty, really starts
        // with no file.
        QFile::remove(path);
        if (!before.isEmpty())
            writeAll(path, before);
        // Success is an empty FileResult. After it, the bytes must match, and a read must give
        // back the written value.
        QVERIFY(!IniUtil::writeString(path, section, key, value));
        QCOMPARE(readAll(path), after);
        QCOMPARE(IniUtil::readString(path, section, key), value);
    }

    void refusedWrite_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("read-only file") << "file";
        QTest::newRow("read-only folder") << "folder";
        QTest::newRow("missing folder") << "missing";
        QTest::newRow("file is a folder") << "isdir";
    }

    // Each case makes the write fail in a different way, then checks the reported failure and what
    // is left on disk.
    void refusedWrite()
    {
        QFETCH(QString, what);
        QTemporaryDir dir;
        const QByteArray original("[info]\nMode=2\n");
        QString path = dir.filePath(QStringLiteral("sys.ini"));
        writeAll(path, original);
        // Held only in the two permission cases, where it puts back the original permissions of
        // the file or folder.
        std::optional<PermissionGuard> guard;
        if (what == QLatin1String("file")) {
            guard.emplace(path);
            QFile::setPermissions(path, ReadOnlyFile);
        } else if (what == QLatin1String("folder")) {
#ifdef Q_OS_WIN
            QSKIP("Windows ignores a folder's read-only attribute; only its access list stops "
                  "writes");
#endif
            guard.emplace(dir.path());
            QFile::setPermissions(dir.path(), ReadOnlyFolder);
        } else if (what == QLatin1String("missing")) {
            // The folder "gone" is never created.
            path = dir.filePath(QStringLiteral("gone/sys.ini"));
        } else {
            // The path names the temporary folder itself.
            path = dir.path();
        }

        const FileResult result = IniUtil::writeString(path, QStringLiteral("info"),
                                                       QStringLiteral("Mode"), QStringLiteral("3"));
        // A refused write gives a FileResult that names the path, the Write action and a reason
        // that is not empty.
        QVERIFY(result);
        QCOMPARE(result->path, path);
        QCOMPARE(result->action, FileFailure::Action::Write);
        QVERIFY(!result->reason.isEmpty());
        // Only the file and folder cases still have the original file at path, so only they
        // compare its bytes.
        if (what != QLatin1String("missing") && what != QLatin1String("isdir"))
            QCOMPARE(readAll(path), original);
        // Permissions are restored before the folder is listed. In every case the listing must
        // hold only sys.ini, meaning no temporary file from the failed save remains.
        guard.reset();
        // No temporary file is left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("sys.ini")});
    }

    // A value holding CR or LF would otherwise add lines of its own, here a new section [b]. The
    // write is refused and the file keeps its bytes.
    void lineBreakInValueIsRefused()
    {
        const QString path = m_dir.filePath(QStringLiteral("inject.ini"));
        writeAll(path, "[a]\nk=v\n");
        const FileResult result = IniUtil::writeString(
            path, QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("x\r\n[b]\ny=1"));
        QVERIFY(result);
        QCOMPARE(readAll(path), QByteArray("[a]\nk=v\n"));
    }

    // Writing through a symbolic link rewrites the target and leaves the link itself a link.
    void symlinkIsFollowed()
    {
#ifdef Q_OS_WIN
        QSKIP("QFile::link makes a shortcut on Windows, which no program follows");
#endif
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("real.ini"));
        writeAll(target, "[info]\nMode=2\n");
        const QString link = m_dir.filePath(QStringLiteral("link.ini"));
        QVERIFY(QFile::link(target, link));
        QVERIFY(!IniUtil::writeString(link, QStringLiteral("info"), QStringLiteral("Mode"),
                                      QStringLiteral("4")));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readAll(target), QByteArray("[info]\nMode=4\n"));
    }

    // A new file is plain UTF-8 with no BOM and with CRLF ends.
    void newFileIsUtf8WithoutBom()
    {
        const QString path = m_dir.filePath(QStringLiteral("地址12.ini"));
        QVERIFY(!IniUtil::writeString(path, QStringLiteral("1"), QStringLiteral("0"),
                                      QStringLiteral("陳美玲")));
        QCOMPARE(readAll(path), QByteArray("[1]\r\n0=陳美玲\r\n"));
        QVERIFY(QFileInfo(path).permissions() & QFile::ReadGroup); // not a private temporary file
    }

    // A file starting with the UTF-16 mark keeps it and is written back entirely in UTF-16, with
    // the new key added.
    void utf16FileStaysUtf16()
    {
        const QString path = m_dir.filePath(QStringLiteral("u16.ini"));
        const QString text = QStringLiteral("[標籤]\r\nTOPMARGIN=3\r\n");
        writeAll(path,
                 QByteArray("\xFF\xFE")
                     + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2));
        QVERIFY(!IniUtil::writeString(path, QStringLiteral("標籤"), QStringLiteral("LEFTMARGIN"),
                                      QStringLiteral("6")));
        const QString expected = QStringLiteral("[標籤]\r\nTOPMARGIN=3\r\nLEFTMARGIN=6\r\n");
        QCOMPARE(readAll(path),
                 QByteArray("\xFF\xFE")
                     + QByteArray(reinterpret_cast<const char *>(expected.utf16()),
                                  expected.size() * 2));
    }

    // When every new character exists in Big5, the file stays Big5 and the old bytes are
    // untouched.
    void big5FileStaysBig5()
    {
        const QString path = m_dir.filePath(QStringLiteral("姓名1.ini"));
        writeAll(path, "[1]\r\n0=\xB3\x5C\r\n"); // 許
        QVERIFY(!IniUtil::writeString(path, QStringLiteral("2"), QStringLiteral("0"),
                                      QStringLiteral("功蓋")));
        QCOMPARE(readAll(path), QByteArray("[1]\r\n0=\xB3\x5C\r\n[2]\r\n0=\xA5\x5C\xBB\x5C\r\n"));
    }

    // 堃 cannot be written in the Big5 this file uses. The whole file is rewritten as UTF-16 with
    // FF FE, and the old value still reads back.
    void big5FileTakingHkscsCharacterBecomesUtf16()
    {
        const QString path = m_dir.filePath(QStringLiteral("姓名2.ini"));
        writeAll(path, "[1]\r\n0=\xB3\x5C\r\n");
        QVERIFY(!IniUtil::writeString(path, QStringLiteral("2"), QStringLiteral("0"),
                                      QStringLiteral("王堃")));
        const QByteArray bytes = readAll(path);
        QVERIFY(bytes.startsWith("\xFF\xFE"));
        QCOMPARE(IniUtil::readString(path, QStringLiteral("1"), QStringLiteral("0")),
                 QStringLiteral("許"));
        QCOMPARE(IniUtil::readString(path, QStringLiteral("2"), QStringLiteral("0")),
                 QStringLiteral("王堃"));
    }

    void big5BytesThatReadAsUtf8BecomeUtf16()
    {
        // 聽 is C5 A5 in Big5, which is also UTF-8 (for ť): a file holding
        // only that would read back wrong, so it cannot stay Big5.
        const QString path = m_dir.filePath(QStringLiteral("姓名3.ini"));
        writeAll(path, "[1]\r\n0=\xB3\x5C\r\n"); // 許
        QVERIFY(!IniUtil::writeString(path, QStringLiteral("1"), QStringLiteral("0"),
                                      QStringLiteral("聽")));
        QVERIFY(readAll(path).startsWith("\xFF\xFE"));
        QCOMPARE(IniUtil::readString(path, QStringLiteral("1"), QStringLiteral("0")),
                 QStringLiteral("聽"));
    }

#ifdef Q_OS_UNIX
    // As root (CI), the file belongs to another user; as anyone else, to
    // this user. Either way owner, group and mode stay, and a symbolic
    // link stays a link to a file that keeps them.
    void saveKeepsOwnerAndMode_data()
    {
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("file") << false;
        QTest::newRow("symbolic link") << true;
    }

    // The target gets a chosen owner, a group and mode 0604 (owner read and write, group nothing,
    // others read). After the write, stat must show all three unchanged, and in the link case the
    // path must still be a link.
    void saveKeepsOwnerAndMode()
    {
        QFETCH(bool, throughLink);
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("姓名1.ini"));
        writeAll(target, "[1]\n0=林\n");
        const QByteArray native = QFile::encodeName(target);
        // 65534 is used only when running as root, since only root can give a file to another
        // user.
        const uid_t owner = ::geteuid() == 0 ? 65534 : ::geteuid(); // nobody
        const gid_t group = ::geteuid() == 0 ? 65534 : ::getegid();
        QCOMPARE(::chown(native.constData(), owner, group), 0);
        QCOMPARE(::chmod(native.constData(), 0604), 0);
        QString path = target;
        if (throughLink) {
            path = m_dir.filePath(QStringLiteral("link1.ini"));
            QFile::remove(path);
            QVERIFY(QFile::link(target, path));
        }
        QVERIFY(!IniUtil::writeString(path, QStringLiteral("1"), QStringLiteral("0"),
                                      QStringLiteral("陳")));
        QCOMPARE(QFileInfo(path).isSymLink(), throughLink);
        QCOMPARE(readAll(target), QByteArray("[1]\n0=陳\n"));
        struct stat after {
        };
        QCOMPARE(::stat(native.constData(), &after), 0);
        QCOMPARE(after.st_uid, owner);
        QCOMPARE(after.st_gid, group);
        // 07777 keeps the permission bits plus setuid, setgid and sticky, and drops the file-type
        // bits.
        QCOMPARE(after.st_mode & 07777, mode_t(0604));
    }
#endif

    // An IniDocument edited in memory and saved once must end byte-for-byte equal to a file that
    // took the same writes one call at a time.
    void documentEditsMatchOneValueWrites()
    {
        const QByteArray start("[b]\nk=1\n; c\n[a]\n");
        const QString viaDoc = m_dir.filePath(QStringLiteral("doc.ini"));
        const QString viaCalls = m_dir.filePath(QStringLiteral("calls.ini"));
        writeAll(viaDoc, start);
        writeAll(viaCalls, start);
        // The writes mix a new key in an existing section, an emptied value, a new section, a
        // second new key in a, and "B", which must match [b] regardless of case.
        const QList<QStringList> writes = {
            {"a", "x", "1"}, {"b", "k", ""}, {"c", "y", "2"}, {"a", "z", "3"}, {"B", "n", "4"}};
        IniDocument doc = IniDocument::load(viaDoc);
        for (const QStringList &w : writes) {
            doc.setValue(w[0], w[1], w[2]);
            QVERIFY(!IniUtil::writeString(viaCalls, w[0], w[1], w[2]));
        }
        // save, like writeString, returns an empty result on success.
        QVERIFY(!doc.save());
        QCOMPARE(readAll(viaDoc), readAll(viaCalls));
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestIniWriting)
#include "tst_iniwriting.moc"
