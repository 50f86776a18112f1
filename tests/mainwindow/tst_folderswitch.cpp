// Another season's folder without restarting: the page shown is saved into
// the folder it came from, the lock goes with the folder (with the start's
// three answers where another copy's lock cannot be checked), a new season
// starts with last season's settings and no pages, and the folders opened
// are listed for the 資料夾 menu and the next start.
#include "editing/stylepanel.h"
#include "files/folderlock.h"
#include "frontend/sizespinbox.h"
#include "ini/inidocument.h"
#include "mainwindow/cellgrid.h"
#include "mainwindow/folderopening.h"
#include "mainwindow/labelcell.h"
#include "mainwindow/mainwindow.h"
#include "sheet/recentfolders.h"
#include "tests/common/filefixture.h"
#include "tests/common/messagelog.h"
#include "tests/common/seamguards.h"
#include "tests/mainwindow/dialogentry.h"

#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

// The answer enum is registered so QFETCH can carry it as a data column.
Q_DECLARE_METATYPE(UserMessages::Answer)

namespace {

// A lock with another process id and a host name the lock question shows.
const QByteArray ForeignLock = "4242\ncenhe\nfront-desk-pc\n";

// Two seasons' folders side by side, last season's current, and a settings
// folder of the test's own for the record of folders opened.
class Seasons
{
public:
    // The starting directory is recorded first so the destructor can return to it. Both season
    // folders are made under the temporary root, and 2026年 is made current, which is the folder
    // OpenedWindow opens.
    Seasons()
        : m_started(QDir::currentPath())
    {
        QDir(m_root.path()).mkpath(QStringLiteral("2026年"));
        QDir(m_root.path()).mkpath(QStringLiteral("2027年"));
        QDir::setCurrent(folder(QStringLiteral("2026年")));
        // The record of folders opened goes to the root's config folder, away from any other list.
        // The destructor passes an empty location back.
        RecentFolders::useLocation(m_root.filePath(QStringLiteral("config")));
    }
    ~Seasons()
    {
        // The body runs before the members are destroyed, so the current directory leaves the
        // temporary tree before m_root removes it.
        RecentFolders::useLocation({});
        QDir::setCurrent(m_started);
    }

    QString folder(const QString &name) const { return m_root.filePath(name); }
    QString file(const QString &season, const QString &name) const
    {
        return QDir(folder(season)).filePath(name);
    }
    void write(const QString &season, const QString &name, const QByteArray &bytes) const
    {
        writeAll(file(season, name), bytes);
    }
    QByteArray read(const QString &season, const QString &name) const
    {
        return readAll(file(season, name));
    }
    // Only files, sorted by name, so a lock file shows among them and folders do not.
    QStringList files(const QString &season) const
    {
        return QDir(folder(season)).entryList(QDir::Files, QDir::Name);
    }

private:
    QString m_started;
    // When the object is destroyed, this removes the root with both seasons and the config folder.
    QTemporaryDir m_root;
};

// The window as the program starts it in the current folder, lock and all.
struct OpenedWindow {
    MainWindow window;
    DialogEntry edit{window};

    OpenedWindow()
    {
        // The order is the one a start follows: lock the current folder, decide the access, give
        // both to the window, then show and start.
        auto lock = std::make_unique<FolderLock>(QDir::currentPath());
        const FolderAccess access = openDataFolder(*lock);
        // The window takes ownership of the lock, so releasing it on a folder switch is the
        // window's job.
        window.useFolder(access, std::move(lock));
        window.show();
        window.startUp();
    }

    QMenu *menu() const
    {
        return window.findChild<QPushButton *>(QStringLiteral("btnFolder"))->menu();
    }
    // Chooses an entry of the 資料夾 menu, its list read as when it opens.
    void choose(const QString &name) const
    {
        // The folder list is rebuilt on aboutToShow, so the signal is emitted before the entry is
        // looked up by object name.
        Q_EMIT menu()->aboutToShow();
        menu()->findChild<QAction *>(name)->trigger();
    }
    QStringList recentShown() const
    {
        Q_EMIT menu()->aboutToShow();
        QStringList shown;
        // Checkable actions are taken as the folder entries, and the current folder's entry gets a
        // trailing ✓.
        for (QAction *action : menu()->actions())
            if (action->isCheckable())
                shown.append(action->text() + (action->isChecked() ? QStringLiteral(" ✓") : ""));
        return shown;
    }
};

bool ourLock(const QByteArray &lock)
{
    // A lock belongs to this run when its first line is this process's id.
    return lock.startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n');
}

} // namespace

class TestFolderSwitch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unsavedEditsStayWithTheFolderLeft()
    {
        Seasons seasons;
        seasons.write(QStringLiteral("2027年"), QStringLiteral("姓名1.ini"), "[1]\r\n0=王大同\r\n");
        MessageLog messages;
        OpenedWindow opened;
        MainWindow &window = opened.window;
        QCOMPARE(window.windowTitle(), QStringLiteral("岑禾 v3.2 — 2026年"));
        opened.edit.name(5, QStringLiteral("林志明"));
        QVERIFY(window.hasUnsavedChanges());
        // An undo step exists before the switch, to show that the switch clears the undo stack.
        QVERIFY(window.document()->undoStack()->canUndo());
        const QByteArray lastSeasonsLock =
            seasons.read(QStringLiteral("2026年"), FolderLock::lockFileName());

        // Only a folder-opening request gets the 2027年 path. Any other file dialog gets an empty
        // path.
        FileDialogAnswer folderChosen([&](const FileDialogs::SaveRequest &request) {
            return request.folder && request.opening ? seasons.folder(QStringLiteral("2027年"))
                                                     : QString();
        });
        opened.choose(QStringLiteral("openFolder"));

        // No message at all: the unsaved page is saved into 2026年 without asking before the
        // switch.
        QCOMPARE(messages.texts(), QStringList());
        QVERIFY(seasons.read(QStringLiteral("2026年"), QStringLiteral("姓名1.ini"))
                    .contains("0=林志明"));
        QVERIFY(!seasons.read(QStringLiteral("2027年"), QStringLiteral("姓名1.ini"))
                     .contains("林志明"));
        // Canonical paths are compared so links in the temporary path do not matter.
        QCOMPARE(QDir::current().canonicalPath(),
                 QDir(seasons.folder(QStringLiteral("2027年"))).canonicalPath());
        QCOMPARE(window.windowTitle(), QStringLiteral("岑禾 v3.2 — 2027年"));
        QCOMPARE(window.page(), 1);
        QCOMPARE(window.grid()->cell(1)->line(0), QStringLiteral("王大同"));
        QCOMPARE(window.grid()->cell(5)->line(0), QString());
        QVERIFY(!window.hasUnsavedChanges());
        QVERIFY(!window.document()->undoStack()->canUndo());
        // The lock went with the folder: last season's released, this one's taken.
        QVERIFY(ourLock(lastSeasonsLock));
        QVERIFY(!QFile::exists(seasons.file(QStringLiteral("2026年"), FolderLock::lockFileName())));
        QVERIFY(ourLock(seasons.read(QStringLiteral("2027年"), FolderLock::lockFileName())));
        // What is typed now goes into this season's folder.
        opened.edit.name(2, QStringLiteral("陳美玲"));
        QVERIFY(window.savePage());
        QVERIFY(
            seasons.read(QStringLiteral("2027年"), QStringLiteral("姓名1.ini")).contains("陳美玲"));
    }

    // A page that cannot be written keeps the window where it is, as it
    // keeps a page turn from going on.
    void pageThatCannotBeSavedStopsTheSwitch()
    {
        Seasons seasons;
        seasons.write(QStringLiteral("2026年"), QStringLiteral("姓名1.ini"), "[1]\r\n0=王大同\r\n");
        const QString page = seasons.file(QStringLiteral("2026年"), QStringLiteral("姓名1.ini"));
        // The page file is made read-only, so the save before the switch fails.
        QFile::setPermissions(page, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        MessageLog messages;
        OpenedWindow opened;
        opened.edit.name(5, QStringLiteral("林志明"));
        // openFolder returns false. The permissions are restored right after, so the temporary
        // folder can be removed even if a check fails.
        QVERIFY(!opened.window.openFolder(seasons.folder(QStringLiteral("2027年"))));
        QFile::setPermissions(page, QFile::ReadOwner | QFile::WriteOwner);

        // One write error. Then the window is still in 2026年 with its unsaved edit, the lock there
        // is still this run's, and none was made in 2027年.
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown[0].text.startsWith(QStringLiteral("寫入錯誤")));
        QCOMPARE(QDir::current().canonicalPath(),
                 QDir(seasons.folder(QStringLiteral("2026年"))).canonicalPath());
        QVERIFY(opened.window.hasUnsavedChanges());
        QCOMPARE(opened.window.grid()->cell(5)->line(0), QStringLiteral("林志明"));
        QVERIFY(!QFile::exists(seasons.file(QStringLiteral("2027年"), FolderLock::lockFileName())));
        QVERIFY(ourLock(seasons.read(QStringLiteral("2026年"), FolderLock::lockFileName())));
    }

    void lockOfAnotherCopyIsTheUsersChoice_data()
    {
        QTest::addColumn<UserMessages::Answer>("answer");
        QTest::addColumn<bool>("switched");
        QTest::addColumn<QString>("title");
        QTest::newRow("仍要開啟") << UserMessages::Answer::TakeOver << true
                                  << QStringLiteral("岑禾 v3.2 — 2027年");
        QTest::newRow("唯讀開啟") << UserMessages::Answer::ReadOnly << true
                                  << QStringLiteral("岑禾 v3.2 — 2027年（唯讀）");
        QTest::newRow("取消") << UserMessages::Answer::Cancel << false
                              << QStringLiteral("岑禾 v3.2 — 2026年");
    }

    void lockOfAnotherCopyIsTheUsersChoice()
    {
        QFETCH(UserMessages::Answer, answer);
        QFETCH(bool, switched);
        QFETCH(QString, title);
        Seasons seasons;
        // The two folders store different modes, so kind() shows whose settings the window uses: 1
        // for 2026年, 3 for 2027年.
        seasons.write(QStringLiteral("2026年"), QStringLiteral("sys.ini"), "[info]\r\nMode=1\r\n");
        seasons.write(QStringLiteral("2027年"), QStringLiteral("sys.ini"), "[info]\r\nMode=3\r\n");
        seasons.write(QStringLiteral("2027年"), FolderLock::lockFileName(), ForeignLock);
        MessageLog messages;
        OpenedWindow opened;
        MainWindow &window = opened.window;
        // The answer is set after start-up, so it applies only to the question about 2027年's lock.
        messages.answer = answer;
        opened.edit.name(5, QStringLiteral("林志明"));

        // openFolder reports whether the window moved. Only cancel keeps it in 2026年.
        QCOMPARE(window.openFolder(seasons.folder(QStringLiteral("2027年"))), switched);

        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].kind, UserMessages::Kind::LockChoice);
        QVERIFY(messages.shown[0].text.contains(QStringLiteral("front-desk-pc")));
        // The question names the folder with native separators.
        QVERIFY(messages.shown[0].text.contains(
            QDir::toNativeSeparators(seasons.folder(QStringLiteral("2027年")))));
        QCOMPARE(window.windowTitle(), title);
        QCOMPARE(window.kind(), switched ? 3 : 1);
        QCOMPARE(window.readOnly(), answer == UserMessages::Answer::ReadOnly);
        // The page was saved before the question, whatever the answer.
        QVERIFY(!window.hasUnsavedChanges());
        QVERIFY(
            seasons.read(QStringLiteral("2026年"), QStringLiteral("姓名1.ini")).contains("林志明"));
        const QByteArray newLock =
            seasons.read(QStringLiteral("2027年"), FolderLock::lockFileName());
        // Only TakeOver rewrites 2027年's lock with this process's id. Otherwise the foreign lock
        // stays byte for byte.
        QCOMPARE(ourLock(newLock), answer == UserMessages::Answer::TakeOver);
        if (!ourLock(newLock))
            QCOMPARE(newLock, ForeignLock);
        // 2026年's lock is released only when the window actually moves.
        QCOMPARE(QFile::exists(seasons.file(QStringLiteral("2026年"), FolderLock::lockFileName())),
                 !switched);
        // After cancel the window keeps 2026年's lock and saves there with no further message.
        if (!switched) {
            // Still the writer of the folder it kept.
            opened.edit.name(6, QStringLiteral("陳美玲"));
            QVERIFY(window.savePage());
            QCOMPARE(messages.shown.size(), 1);
        }
    }

    void newSeasonStartsWithLastSeasonsSettingsAndNoPages()
    {
        Seasons seasons;
        // Last season stores kind 2, margins, kind 2 styles with autoshrink 0, a kind 1 style and
        // a support section, which the new season must not get.
        seasons.write(QStringLiteral("2026年"), QStringLiteral("sys.ini"),
                      "[info]\r\nMode=2\r\n[標籤]\r\nTOPMARGIN=3.5\r\nLEFTMARGIN=4\r\n"
                      "[M2font1]\r\nfont=標楷體\r\ncolor=255\r\nsize=9\r\nautoshrink=0\r\n"
                      "[M2font3]\r\nfont=標楷體\r\ncolor=0\r\nsize=26\r\n"
                      "[M1font1]\r\nfont=新細明體\r\ncolor=0\r\nsize=18\r\n"
                      "[支援]\r\n電話=02-2345-6789\r\n");
        seasons.write(QStringLiteral("2026年"), QStringLiteral("地址1.ini"), "[1]\r\n0=王大同\r\n");
        seasons.write(QStringLiteral("2027年"), QStringLiteral("姓名1.ini"), "[1]\r\n0=陳美玲\r\n");
        MessageLog messages;
        OpenedWindow opened;
        MainWindow &window = opened.window;
        TextStylePanel *name = window.stylePanel(StylePanel::Name);
        // The name panel shows M2font3's stored size, 26.
        QCOMPARE(name->size(), 26);
        name->sizeField()->stepBy(1); // changed this run, stored on the change
        const int size = name->size();
        // The size has grown past 26, and the new sys.ini must carry this grown value rather than
        // the 26 written at the start.
        QVERIFY(size > 26);
        opened.edit.name(7, QStringLiteral("林志明"));

        const QString season = seasons.folder(QStringLiteral("2028年"));
        QStringList asked;
        // The first answer is 2027年, which already holds a page, so it is refused as not empty and
        // the dialog asks again. The second is 2028年, which does not exist yet.
        FileDialogAnswer folderNamed([&](const FileDialogs::SaveRequest &request) {
            asked.append(request.caption);
            // First a folder with labels in it, which is refused.
            return asked.size() == 1 ? seasons.folder(QStringLiteral("2027年")) : season;
        });
        opened.choose(QStringLiteral("newFolder"));

        // Both requests carry the 新資料夾 caption.
        QCOMPARE(asked, QStringList(2, QStringLiteral("新資料夾")));
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown[0].text.contains(QStringLiteral("不是空的")));
        // The new folder gets only sys.ini and the lock. Pages are not copied, and the unsaved
        // cell 7 went into 2026年's page instead.
        QCOMPARE(seasons.files(QStringLiteral("2028年")),
                 QStringList({QStringLiteral("sys.ini"), FolderLock::lockFileName()}));
        // Every value as last season stores it now, but for the support section.
        const IniDocument last =
            IniDocument::load(seasons.file(QStringLiteral("2026年"), QStringLiteral("sys.ini")));
        const IniDocument carried =
            IniDocument::load(seasons.file(QStringLiteral("2028年"), QStringLiteral("sys.ini")));
        // The new sys.ini matches last season's section order, key order and every value, minus
        // 支援. That includes M2font3's size as changed this run.
        QStringList sections = last.sectionNames();
        sections.removeOne(QStringLiteral("支援"));
        QCOMPARE(carried.sectionNames(), sections);
        for (const QString &section : sections) {
            QCOMPARE(carried.keyNames(section), last.keyNames(section));
            for (const QString &key : last.keyNames(section))
                QCOMPARE(carried.value(section, key), last.value(section, key));
        }
        QCOMPARE(carried.value(QStringLiteral("info"), QStringLiteral("Mode")),
                 QStringLiteral("2"));
        QCOMPARE(carried.value(QStringLiteral("標籤"), QStringLiteral("TOPMARGIN")),
                 QStringLiteral("3.5"));
        QCOMPARE(carried.value(QStringLiteral("M1font1"), QStringLiteral("font")),
                 QStringLiteral("新細明體"));
        QCOMPARE(carried.value(QStringLiteral("M2font1"), QStringLiteral("autoshrink")),
                 QStringLiteral("0"));
        QCOMPARE(carried.value(QStringLiteral("M2font3"), QStringLiteral("size")),
                 QString::number(size));
        // The unsaved cell 7 was saved into last season's kind 2 page before the switch.
        QVERIFY(
            seasons.read(QStringLiteral("2026年"), QStringLiteral("地址1.ini")).contains("林志明"));
        // The window stays on kind 2 with the changed size and autoshrink off, now in 2028年.
        QCOMPARE(window.windowTitle(), QStringLiteral("岑禾 v3.2 — 2028年"));
        QCOMPARE(window.kind(), 2);
        QCOMPARE(name->size(), size);
        QVERIFY(!window.autoShrinkBox()->isChecked());
        // Cells 1 to 70 cover the whole page, and none of them has text.
        for (int cell = 1; cell <= 70; ++cell)
            QVERIFY(!window.document()->hasText(cell));
    }

    void foldersOpenedAreListedNewestFirst()
    {
        Seasons seasons;
        // Seasons makes only 2026年 and 2027年, so 2025年 is created here.
        QDir().mkpath(seasons.folder(QStringLiteral("2025年")));
        MessageLog messages;
        OpenedWindow opened;
        // The folders are opened in this order, so the newest-first list reads 2026年, 2027年,
        // 2025年, each folder listed once.
        QVERIFY(opened.window.openFolder(seasons.folder(QStringLiteral("2025年"))));
        QVERIFY(opened.window.openFolder(seasons.folder(QStringLiteral("2027年"))));
        QVERIFY(opened.window.openFolder(seasons.folder(QStringLiteral("2026年"))));
        const auto shown = [&](const QString &name) {
            return QDir::toNativeSeparators(seasons.folder(name));
        };
        // Each entry is numbered with an & accelerator and two spaces before the native path. Only
        // the current folder is checked.
        QCOMPARE(opened.recentShown(),
                 QStringList({QStringLiteral("&1  ") + shown(QStringLiteral("2026年")) + " ✓",
                              QStringLiteral("&2  ") + shown(QStringLiteral("2027年")),
                              QStringLiteral("&3  ") + shown(QStringLiteral("2025年"))}));

        // A folder gone is left out; choosing a listed one opens it.
        QVERIFY(QDir(seasons.folder(QStringLiteral("2027年"))).removeRecursively());
        // With 2027年 deleted, the rebuilt list leaves it out.
        QCOMPARE(opened.recentShown().size(), 2);
        // The last action is 2025年's entry, now second, and triggering it opens that folder
        // without any message.
        opened.menu()->actions().last()->trigger();
        QCOMPARE(opened.window.windowTitle(), QStringLiteral("岑禾 v3.2 — 2025年"));
        // RecentFolders::last gives the folder opened most recently, which the next start reads.
        QCOMPARE(RecentFolders::last(), seasons.folder(QStringLiteral("2025年")));
        QCOMPARE(messages.texts(), QStringList());
    }
};

QTEST_MAIN(TestFolderSwitch)
#include "tst_folderswitch.moc"
