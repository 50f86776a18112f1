// The record of folders opened: newest first, each once, at most eight,
// the ones gone left out of what is offered, and nothing kept at all
// until the program names where.
#include "ini/inidocument.h"
#include "sheet/recentfolders.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestRecentFolders : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

    QString made(const QString &name) const
    {
        const QString folder = m_root.filePath(name);
        QDir().mkpath(folder);
        return folder;
    }

private Q_SLOTS:
    void cleanup()
    {
        QFile::remove(RecentFolders::fileName());
        RecentFolders::useLocation({});
    }

    void newestFirstEachOnceAtMostEight()
    {
        RecentFolders::useLocation(m_root.filePath(QStringLiteral("設定")));
        QStringList opened;
        for (int year = 2016; year <= 2026; ++year)
            opened.prepend(made(QStringLiteral("%1年").arg(year)));
        for (int i = opened.size() - 1; i >= 0; --i)
            QVERIFY(!RecentFolders::remember(opened[i]));
        // 2020年 opened again, by another spelling of its path.
        QVERIFY(!RecentFolders::remember(m_root.filePath(QStringLiteral("設定/../2020年"))));

        QStringList expected = opened.mid(0, RecentFolders::Kept);
        expected.removeOne(m_root.filePath(QStringLiteral("2020年")));
        expected.prepend(m_root.filePath(QStringLiteral("2020年")));
        QCOMPARE(RecentFolders::existing(), expected.mid(0, RecentFolders::Kept));
        QCOMPARE(RecentFolders::last(), m_root.filePath(QStringLiteral("2020年")));
        const IniDocument record = IniDocument::load(RecentFolders::fileName());
        QCOMPARE(record.keyNames(QStringLiteral("最近的資料夾")).size(), RecentFolders::Kept);
        QCOMPARE(QFileInfo(RecentFolders::fileName()).fileName(), QStringLiteral("cenhe.ini"));
    }

    void foldersGoneAreNotOffered()
    {
        RecentFolders::useLocation(m_root.filePath(QStringLiteral("設定")));
        const QString kept = made(QStringLiteral("留著"));
        const QString gone = made(QStringLiteral("移走"));
        QVERIFY(!RecentFolders::remember(kept));
        QVERIFY(!RecentFolders::remember(gone));
        QVERIFY(QDir().rmdir(gone));
        QCOMPARE(RecentFolders::existing(), QStringList{kept});
        QCOMPARE(RecentFolders::last(), QString()); // the last one is gone
        // Back again (a removable disk), it is offered again.
        made(QStringLiteral("移走"));
        QCOMPARE(RecentFolders::existing(), QStringList({gone, kept}));
    }

    void nothingKeptWithoutALocation()
    {
        QVERIFY(!RecentFolders::remember(made(QStringLiteral("某處"))));
        QCOMPARE(RecentFolders::fileName(), QString());
        QCOMPARE(RecentFolders::existing(), QStringList());
        QCOMPARE(RecentFolders::last(), QString());
    }
};

QTEST_GUILESS_MAIN(TestRecentFolders)
#include "tst_recentfolders.moc"
