// The window works in the folder named on its command line; without one,
// in the folder opened last while it exists, else on Windows in 文件\岑禾
// (tests/windows), elsewhere where it was started.
#include "app/startfolder.h"
#include "sheet/recentfolders.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestStartFolder : public QObject
{
    Q_OBJECT

    QString m_started;
    // QTemporaryDir deletes its folder when the test object is destroyed.
    QTemporaryDir m_settings; // the record of folders opened, never the user's

private Q_SLOTS:
    void init()
    {
        // enter() changes the process's working folder. cleanup() puts it back to this value so
        // tests don't affect one another.
        m_started = QDir::currentPath();
        // Points RecentFolders at the temporary folder before any test remembers or reads folders.
        RecentFolders::useLocation(m_settings.path());
    }
    void cleanup()
    {
        QDir::setCurrent(m_started);
        RecentFolders::useLocation({});
        QFile::remove(RecentFolders::fileName());
    }

    void namedFolderBecomesCurrent()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("龍山寺 點燈"));
        QVERIFY(QDir().mkdir(folder));
        // A false result means success; a true one carries the failure.
        QVERIFY(!StartFolder::enter({QStringLiteral("cenhe"), folder}));
        // Compared canonically, because the working folder can differ from the given path through
        // symbolic links in the temporary path.
        QCOMPARE(QDir::currentPath(), QFileInfo(folder).canonicalFilePath());
    }

    void missingFolderIsRefused()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("沒有這個"));
        const FileResult failure = StartFolder::enter({QStringLiteral("cenhe"), folder});
        QVERIFY(failure);
        QCOMPARE(failure->path, folder);
        QCOMPARE(failure->reason, QStringLiteral("找不到這個資料夾"));
        // A refused folder leaves the working folder where it started.
        QCOMPARE(QDir::currentPath(), m_started);
    }

    void folderOpenedLastWinsWithoutOne_data()
    {
        QTest::addColumn<bool>("named");
        QTest::addColumn<bool>("lastStillThere");
        QTest::newRow("none named") << false << true;
        QTest::newRow("one named") << true << true;
        QTest::newRow("the last one gone") << false << false;
    }

    void folderOpenedLastWinsWithoutOne()
    {
        QFETCH(bool, named);
        QFETCH(bool, lastStillThere);
        QTemporaryDir dir;
        const QString last = dir.filePath(QStringLiteral("2027年"));
        const QString other = dir.filePath(QStringLiteral("2026年"));
        QVERIFY(QDir().mkdir(last) && QDir().mkdir(other));
        // Remembering other first and last second makes last the most recent.
        QVERIFY(!RecentFolders::remember(other));
        QVERIFY(!RecentFolders::remember(last));
        if (!lastStillThere)
            QVERIFY(QDir().rmdir(last));
        QStringList arguments{QStringLiteral("cenhe")};
        if (named)
            arguments.append(other);

        QVERIFY(!StartFolder::enter(arguments));

        // A named folder wins. Without one, the last folder is used while it still exists, and
        // otherwise nothing is expected.
        const QString expected = named ? other : lastStillThere ? last : QString();
#ifdef Q_OS_WIN
        if (expected.isEmpty())
            return; // 文件\岑禾, which tests/windows checks
#endif
        QCOMPARE(QDir::currentPath(),
                 expected.isEmpty() ? m_started : QFileInfo(expected).canonicalFilePath());
    }

#ifndef Q_OS_WIN
    void withoutFolderStaysWhereStarted()
    {
        QVERIFY(!StartFolder::enter({QStringLiteral("cenhe")}));
        QCOMPARE(QDir::currentPath(), m_started);
    }
#endif
};

// Runs without a GUI application, since only folders and settings are touched.
QTEST_GUILESS_MAIN(TestStartFolder)
#include "tst_startfolder.moc"
