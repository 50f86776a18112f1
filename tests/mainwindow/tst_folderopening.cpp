// Opening the data folder: a live copy refuses, a lock nobody here can check
// is the user's choice, and a folder that takes no lock opens read-only.
#include "composition/composedpage.h"
#include "editing/stylepanel.h"
#include "files/folderlock.h"
#include "frontend/previewwindow.h"
#include "frontend/sizespinbox.h"
#include "mainwindow/cellgrid.h"
#include "mainwindow/folderopening.h"
#include "mainwindow/labelcell.h"
#include "mainwindow/mainwindow.h"
#include "tests/common/messagelog.h"
#include "tests/common/workdir.h"
#include "tests/mainwindow/dialogentry.h"
#include "tests/mainwindow/smalldisk.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Both enums are registered so QFETCH can carry them as columns of the data-driven tests.
Q_DECLARE_METATYPE(UserMessages::Answer)
Q_DECLARE_METATYPE(FolderAccess)

namespace {

// This is the opening of the read-only notice. Tests check that it is contained rather than equal,
// since a reason or a file name follows it.
const QString ReadOnlyText = QStringLiteral("此資料夾無法寫入：可以檢視與列印，但無法存檔");
// A lock whose first line is not this process's id and whose host line the tests look for in the
// message. A lock this run writes starts with its own pid and a newline instead.
const QByteArray ForeignLock = "4242\ncenhe\nfront-desk-pc\n";

// Everything in the folder, names and bytes, to show nothing was written.
QMap<QString, QByteArray> folderContents(const WorkDir &dir)
{
    // Directories are listed with files, so a folder created in the data folder also makes two
    // snapshots differ. QMap keeps the names sorted, so snapshots compare by value.
    QMap<QString, QByteArray> contents;
    for (const QString &name :
         QDir(dir.path(QString())).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        contents.insert(name, dir.read(name));
    return contents;
}

// Opens the margin dialog as a user does, with the right button on 預覽列印,
// and gives `action` the dialog; false when none opened.
bool onMarginDialog(MainWindow &window, const std::function<void(QWidget *)> &action)
{
    bool opened = false;
    // The zero timer fires inside the event loop of the modal dialog that the click opens, so the
    // action runs while the dialog is up. With no modal widget nothing is called and false comes
    // back.
    QTimer::singleShot(0, [&] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            opened = true;
            action(dialog);
        }
    });
    // The right click returns only after the dialog closes, so the action must close it: with OK,
    // or with close.
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("btn1")), Qt::RightButton);
    return opened;
}

} // namespace

class TestFolderOpening : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void liveCopyRefuses()
    {
        WorkDir dir;
        MessageLog messages;
        QProcess first;
        // A separate process is given the folder. Waiting up to ten seconds for its first output
        // means the folder is checked only once that process has written something.
        first.start(QStringLiteral(LOCKHOLDER_PATH), {dir.path(QString())});
        QVERIFY(first.waitForReadyRead(10000));
        FolderLock lock(dir.path(QString()));
        QCOMPARE(openDataFolder(lock), FolderAccess::Refused);
        // The holder is killed only after the refusal, so its lock was live when checked.
        first.kill();
        first.waitForFinished();
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown[0].text.contains(QStringLiteral("另一個岑禾")));
    }

    void unverifiableLockIsTheUsersChoice_data()
    {
        QTest::addColumn<UserMessages::Answer>("answer");
        QTest::addColumn<FolderAccess>("access");
        // Each of the three answers to the lock question maps to one access: take over gives
        // writable, read-only gives read-only, cancel refuses.
        QTest::newRow("仍要開啟") << UserMessages::Answer::TakeOver << FolderAccess::Writable;
        QTest::newRow("唯讀開啟") << UserMessages::Answer::ReadOnly << FolderAccess::ReadOnly;
        QTest::newRow("取消") << UserMessages::Answer::Cancel << FolderAccess::Refused;
    }

    void unverifiableLockIsTheUsersChoice()
    {
        QFETCH(UserMessages::Answer, answer);
        QFETCH(FolderAccess, access);
        WorkDir dir;
        MessageLog messages;
        messages.answer = answer;
        // A foreign lock this process cannot check. The one question shown names its host.
        dir.write(FolderLock::lockFileName(), ForeignLock);
        FolderLock lock(dir.path(QString()));
        QCOMPARE(openDataFolder(lock), access);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].kind, UserMessages::Kind::LockChoice);
        QVERIFY(messages.shown[0].text.contains(QStringLiteral("front-desk-pc")));
        const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
        // Only taking over rewrites the lock with this process's id. The read-only and cancel
        // answers leave the foreign lock as it was.
        QCOMPARE(dir.read(FolderLock::lockFileName()).startsWith(pid + '\n'),
                 access == FolderAccess::Writable);
    }

    void lockThatCannotBeRemovedOpensReadOnly()
    {
        WorkDir dir;
        MessageLog messages;
        messages.answer = UserMessages::Answer::TakeOver;
        // A directory takes the lock file's name. Even with TakeOver answered, it cannot be
        // replaced by a lock file.
        QVERIFY(QDir().mkdir(dir.path(FolderLock::lockFileName())));
        FolderLock lock(dir.path(QString()));
        // The result is read-only, with a second message after the question, carrying the
        // read-only notice.
        QCOMPARE(openDataFolder(lock), FolderAccess::ReadOnly);
        QCOMPARE(messages.shown.size(), 2);
        QVERIFY(messages.shown[1].text.contains(ReadOnlyText));
    }

    void readOnlyFolderOpensForViewing()
    {
        WorkDir dir;
        MessageLog messages;
        dir.write(QStringLiteral("姓名2.ini"), "[1]\r\n0=林志明\r\n");
        dir.write(QStringLiteral("sys.ini"), "[info]\r\nMode=1\r\n");
        // The permissions are saved to restore them before any QCOMPARE runs. A failing check
        // returns from the test, and without the restore it would leave an unwritable temporary
        // folder behind.
        const auto permissions = QFile::permissions(dir.path(QString()));
        // Owner read and search only: files inside can be read, but nothing can be created or
        // replaced.
        QFile::setPermissions(dir.path(QString()), QFile::ReadOwner | QFile::ExeOwner);
        const QMap<QString, QByteArray> before = folderContents(dir);

        FolderLock lock(dir.path(QString()));
        const FolderAccess access = openDataFolder(lock);
        MainWindow window;
        DialogEntry edit(window);
        if (access == FolderAccess::ReadOnly)
            window.setReadOnly();
        window.show();
        window.startUp();
        window.nextPage(); // viewing needs no save
        // Page 2's file is read although nothing in the folder can be written.
        const QString second = window.grid()->cell(1)->line(0);
        edit.name(3, QStringLiteral("陳美玲"));
        messages.answer = UserMessages::Answer::No; // stay when the save fails
        // The save fails with a write error naming the page file, and the No answer keeps the
        // window on the page.
        window.savePage();
        const QMap<QString, QByteArray> after = folderContents(dir);
        // The permissions are restored here, before the checks below, for the same reason as
        // above.
        QFile::setPermissions(dir.path(QString()), permissions);

        QCOMPARE(access, FolderAccess::ReadOnly);
        QCOMPARE(second, QStringLiteral("林志明"));
        // Exactly two messages: the notice at opening, with the folder's reason, then the write
        // error. The snapshot shows no byte changed.
        QCOMPARE(messages.shown.size(), 2);
        QVERIFY(messages.shown[0].text.contains(ReadOnlyText));
        QVERIFY(messages.shown[0].text.contains(QStringLiteral("原因：資料夾是唯讀的")));
        QVERIFY(messages.shown[1].text.startsWith(QStringLiteral("寫入錯誤")));
        QVERIFY(messages.shown[1].text.contains(QStringLiteral("姓名2.ini")));
        QCOMPARE(after, before);
    }

    // Settings changed in a run that writes nothing hold for the run and are
    // never stored: margins, styles, 自動縮小 and the kind.
    void readOnlyRunKeepsItsSettingsToItself_data()
    {
        QTest::addColumn<bool>("folderReadOnly");
        // The two rows reach a read-only run in two ways: by the user's answer to a foreign lock,
        // or by a folder that cannot be written.
        QTest::newRow("唯讀開啟") << false;
        QTest::newRow("folder that cannot be written") << true;
    }

    void readOnlyRunKeepsItsSettingsToItself()
    {
        QFETCH(bool, folderReadOnly);
        WorkDir dir;
        MessageLog messages;
        dir.write(QStringLiteral("sys.ini"),
                  "[info]\r\nMode=2\r\n[標籤]\r\nTOPMARGIN=2\r\nLEFTMARGIN=5\r\n");
        const auto permissions = QFile::permissions(dir.path(QString()));
        if (folderReadOnly) {
            // With owner read and search only, openDataFolder can only answer read-only.
            QFile::setPermissions(dir.path(QString()), QFile::ReadOwner | QFile::ExeOwner);
        } else {
            // The folder itself stays writable in this row. Only the answer to the foreign lock
            // makes the run read-only.
            dir.write(FolderLock::lockFileName(), ForeignLock);
            messages.answer = UserMessages::Answer::ReadOnly;
        }
        const QMap<QString, QByteArray> before = folderContents(dir);
        // The lock goes to the window through useFolder, which takes ownership of it.
        auto lock = std::make_unique<FolderLock>(dir.path(QString()));
        QCOMPARE(openDataFolder(*lock), FolderAccess::ReadOnly);
        // From here on messages are answered with Ok, so the notice that nothing is kept is
        // accepted.
        messages.answer = UserMessages::Answer::Ok;
        MainWindow window;
        DialogEntry edit(window);
        window.useFolder(FolderAccess::ReadOnly, std::move(lock));
        window.show();
        window.startUp();
        // An unsaved name, so changing the kind below asks whether to leave the page.
        edit.name(1, QStringLiteral("林志明"));

        // The values 3.41 and 6 replace the stored 2 and 5, and OK applies them to this run.
        QVERIFY(onMarginDialog(window, [](QWidget *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("TopMarginEd"))
                ->setText(QStringLiteral("3.41"));
            dialog->findChild<QLineEdit *>(QStringLiteral("LeftMarginEd"))
                ->setText(QStringLiteral("6"));
            dialog->findChild<QPushButton *>(QStringLiteral("OkBtn"))->click();
        }));
        // sys.ini is read straight after OK to show the margins were not written then, not only by
        // the end of the test.
        const QByteArray settingsAfterMargins = dir.read(QStringLiteral("sys.ini"));
        TextStylePanel *name = window.stylePanel(StylePanel::Name);
        const int size = name->size();
        // One step up in the name size. It is checked below as size + 1, after the kind changes
        // and the page turn.
        name->sizeField()->stepBy(1);
        QCheckBox *shrink = window.autoShrinkBox();
        QVERIFY(shrink->isChecked()); // on for a kind used the first time
        QTest::mouseClick(shrink, Qt::LeftButton, {}, QPoint(6, shrink->height() / 2));
        // Yes to leaving the unsaved page, so the kind change goes on without a save.
        messages.answer = UserMessages::Answer::Yes; // leave the unsaved page
        // A round trip through kind 1 must not reload kind 2's stored style or autoshrink setting
        // over this run's values.
        window.chooseKind(1);
        window.chooseKind(2);
        window.nextPage();

        // Still this run's settings after a kind change and a page turn.
        QCOMPARE(window.kind(), 2);
        QCOMPARE(name->size(), size + 1);
        QVERIFY(!shrink->isChecked());
        const std::unique_ptr<PreviewWindow> preview = window.makePreview();
        QVERIFY(preview);
        // The preview lays out with the run's margins, not those in sys.ini.
        QCOMPARE(preview->pages().first().paper.topMarginMm, 3.41);
        QCOMPARE(preview->pages().first().paper.leftMarginMm, 6.0);
        QString shownTop;
        QVERIFY(onMarginDialog(window, [&](QWidget *dialog) {
            shownTop = dialog->findChild<QLineEdit *>(QStringLiteral("TopMarginEd"))->text();
            dialog->close();
        }));
        QCOMPARE(shownTop, QStringLiteral("3.41"));
        window.chooseKind(3); // the kind viewed last is not stored either
        const QMap<QString, QByteArray> after = folderContents(dir);
        QFile::setPermissions(dir.path(QString()), permissions);

        // sys.ini is byte-equal right after the margin dialog, and the whole folder is byte-equal
        // at the end.
        QCOMPARE(settingsAfterMargins, before.value(QStringLiteral("sys.ini")));
        QCOMPARE(after, before);
        // The start's message or question, then once that nothing is kept,
        // then the page left unsaved.
        const QStringList texts = messages.texts();
        // The filter counts every message containing 不會儲存, so the notice appears once however many
        // settings changed. All texts are printed if the count check fails.
        QCOMPARE(texts.filter(QStringLiteral("不會儲存")).size(), 1);
        QVERIFY2(texts.size() == 4 && texts[1].contains(QStringLiteral("不會儲存")),
                 qPrintable(texts.join(QStringLiteral("\n---\n"))));
    }

    // A writing window finds its lock taken over at its next write, a
    // setting as well as a page: told once, read-only from then on.
    void takeoverFoundAtASettingChange()
    {
        WorkDir dir;
        MessageLog messages;
        dir.write(QStringLiteral("sys.ini"), "[info]\r\nMode=1\r\n");
        auto lock = std::make_unique<FolderLock>(dir.path(QString()));
        QCOMPARE(openDataFolder(*lock), FolderAccess::Writable);
        MainWindow window;
        DialogEntry edit(window);
        window.useFolder(FolderAccess::Writable, std::move(lock));
        window.show();
        window.startUp();
        // The lock is swapped for a foreign one after start-up, as if another copy took over the
        // folder while this window was open.
        QVERIFY(QFile::remove(dir.path(FolderLock::lockFileName())));
        dir.write(FolderLock::lockFileName(), ForeignLock);
        // The snapshot is taken after the swap, so any write from here on fails the last check.
        const QMap<QString, QByteArray> before = folderContents(dir);

        TextStylePanel *name = window.stylePanel(StylePanel::Name);
        // A size change writes sys.ini, so that is where the takeover is found. The one message
        // names sys.ini and the other copy's host.
        name->sizeField()->stepBy(1);
        QCOMPARE(messages.shown.size(), 1);
        const QString told = messages.shown[0].text;
        QVERIFY2(told.contains(QStringLiteral("另一個岑禾已接手這個資料夾"))
                     && told.contains(QStringLiteral("sys.ini"))
                     && told.contains(QStringLiteral("front-desk-pc")),
                 qPrintable(told));
        // The window switches to read-only and its title gains （唯讀）.
        QVERIFY(window.readOnly());
        QVERIFY(window.windowTitle().endsWith(QStringLiteral("（唯讀）")));
        name->sizeField()->stepBy(1); // nothing more to tell
        edit.name(1, QStringLiteral("陳美玲"));
        // The save now fails with a write error. The cell keeps the unsaved text, and the folder,
        // lock included, stays as the snapshot.
        window.savePage();
        QCOMPARE(messages.shown.size(), 2);
        QVERIFY(messages.shown[1].text.startsWith(QStringLiteral("寫入錯誤")));
        QCOMPARE(window.grid()->cell(1)->line(0), QStringLiteral("陳美玲"));
        QCOMPARE(folderContents(dir), before);
    }

    // The lock cannot be written and the folder looks writable: every save
    // must still leave the folder as it was.
    void fullDiskOpensForViewing()
    {
        SmallDisk disk;
        if (!disk.mounted()) {
            // CI runs as root, where the mount must work: not running is a failure there.
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL("a small file system could not be mounted");
            QSKIP("a small file system cannot be mounted here (needs root)");
        }
        // The page file is written before the disk is filled, so it exists with its bytes.
        writeAll(QStringLiteral("姓名1.ini"), "[1]\r\n0=林志明\r\n");
        // Once filled, the disk has no room for the lock, while permissions would still allow
        // writing.
        disk.fill();
        MessageLog messages;
        FolderLock lock(QDir::currentPath());
        QCOMPARE(openDataFolder(lock), FolderAccess::ReadOnly);
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown[0].text.contains(ReadOnlyText));
        // The notice names the lock file, followed on the next line by its reason.
        QVERIFY2(messages.shown[0].text.contains(FolderLock::lockFileName()
                                                 + QStringLiteral("\n原因：")),
                 qPrintable(messages.shown[0].text));
        MainWindow window;
        DialogEntry edit(window);
        window.setReadOnly();
        window.startUp();
        QCOMPARE(window.grid()->cell(1)->line(0), QStringLiteral("林志明"));
        window.nextPage();
        window.chooseKind(2);
        QCOMPARE(window.kind(), 2);
        edit.name(1, QStringLiteral("陳美玲"));
        messages.answer = UserMessages::Answer::Yes;
        window.exitProgram(); // 是否存檔? 是, the write message, leave: 是
        // The start's notice comes first, so the write error is the third of the four messages.
        QCOMPARE(messages.shown.size(), 4);
        QVERIFY(messages.shown[2].text.startsWith(QStringLiteral("寫入錯誤")));
        // Only filler and the page remain: no lock, no sys.ini and no leftover from the failed
        // save. The page keeps its original bytes.
        QCOMPARE(QDir::current().entryList(QDir::Files),
                 QStringList({QStringLiteral("filler"), QStringLiteral("姓名1.ini")}));
        QCOMPARE(readAll(QStringLiteral("姓名1.ini")), QByteArray("[1]\r\n0=林志明\r\n"));
    }
};

QTEST_MAIN(TestFolderOpening)
#include "tst_folderopening.moc"
