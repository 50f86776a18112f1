// A page save on a full disk: one message, the old file kept, the cells kept.
#include "document/pagedocument.h"
#include "mainwindow/cellgrid.h"
#include "mainwindow/labelcell.h"
#include "mainwindow/mainwindow.h"
#include "tests/common/filefixture.h"
#include "tests/common/messagelog.h"
#include "tests/mainwindow/smalldisk.h"

#include <QFile>
#include <QTest>

class TestFullDisk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Page 1 is saved once while the disk still has room, so there are known bytes that the
    // failing save must leave untouched.
    void pageSaveOnAFullDisk()
    {
        SmallDisk disk;
        if (!disk.mounted()) {
            // CI runs as root, where the mount must work: not running is a failure there.
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL("a small file system could not be mounted");
            QSKIP("a small file system cannot be mounted here (needs root)");
        }
        MessageLog messages;
        MainWindow window;
        window.startUp();
        window.document()->edit({{1, {QStringLiteral("陳美玲")}}}, QString());
        window.savePage();
        const QByteArray saved = readAll(QStringLiteral("姓名1.ini"));
        QVERIFY(saved.contains("0=陳美玲"));

        // With the small file system full, all 70 cells get two lines each, so page 1 needs more
        // room than is left; the page turn must save first, and that save fails.
        disk.fill();
        for (int n = 1; n <= 70; ++n)
            window.document()->edit(
                {{n, {QStringLiteral("林志明%1").arg(n), QStringLiteral("民國六十年三月五日")}}},
                QString());
        window.nextPage();

        // Only one message is expected, and it names the page file. The window stays on page 1
        // with the unsaved cells still shown, page 1's file keeps its earlier bytes, and no page 2
        // file is made.
        const QStringList shown = messages.texts();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].startsWith(QStringLiteral("寫入錯誤")));
        QVERIFY(shown[0].contains(QStringLiteral("姓名1.ini")));
        QCOMPARE(window.page(), 1);
        QCOMPARE(window.grid()->cell(70)->line(0), QStringLiteral("林志明70"));
        QCOMPARE(readAll(QStringLiteral("姓名1.ini")), saved);
        QVERIFY(!QFile::exists(QStringLiteral("姓名2.ini")));
    }
};

QTEST_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
