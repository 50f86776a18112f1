// 插入空白標籤 (Ctrl+Insert), 刪除並上移 (Ctrl+Delete) and 清除本頁 on the
// grid, the keys and the right-click menu as a user reaches them.
#include "sheet/labelfill.h"
#include "sheet/sheetpage.h"
#include "tests/common/messagelog.h"
#include "tests/common/workdir.h"
#include "tests/mainwindow/keyentry.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

namespace {

const QString Marker = QStringLiteral("岑禾填入中.ini");

// The labels of `cells` as "cell=name", the empty cells left out.
QStringList labelsOf(const SheetPage::Cells &cells)
{
    QStringList labels;
    for (int cell = 1; cell <= SheetPage::CellCount; ++cell) {
        const QString name = SheetPage::lineOf(cells[cell - 1], 0);
        if (!name.isEmpty())
            labels.append(QStringLiteral("%1=%2").arg(cell).arg(name));
    }
    return labels;
}

QStringList labelsOnFile(const WorkDir &dir, int page)
{
    return labelsOf(SheetPage::readPage(dir.path(QStringLiteral("姓名%1.ini").arg(page))));
}

// Page 1 ends in 甲 乙 丙; page 2 (when there is one) holds 丁 and, after a
// gap, 戊.
WorkDir::Files boundaryPages(bool secondPage)
{
    WorkDir::Files files{{QStringLiteral("姓名1.ini"),
                          section(68, QStringLiteral("甲")) + section(69, QStringLiteral("乙"))
                              + section(70, QStringLiteral("丙"))}};
    if (secondPage)
        files.append({QStringLiteral("姓名2.ini"),
                      section(1, QStringLiteral("丁")) + section(3, QStringLiteral("戊"))});
    return files;
}

const QStringList FirstPage{"68=甲", "69=乙", "70=丙"};

// The grid's menu, once a right click through the window system opened it
// over cell `cell` (in the grid's top rows, which every screen shows).
QMenu *rightClick(Session &session, int cell)
{
    QWidget *target = session.grid()->cell(cell);
    const QPoint at = target->mapTo(&session.window, target->rect().center());
    QTest::mouseClick(session.window.windowHandle(), Qt::RightButton, {}, at);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// Chooses the entry of `menu` with the mnemonic `key`, as typed. The
// offscreen platform gives the window's focus back only when asked, as a
// window manager would.
void choose(Session &session, QMenu *menu, int key)
{
    QTest::keyClick(menu, Qt::Key(key));
    session.window.activateWindow();
}

// The menu's entries as shown, the key after a tab.
QStringList entriesOf(const QMenu *menu)
{
    QStringList entries;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            entries.append(action->text());
    }
    return entries;
}

} // namespace

class TestCellActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QGuiApplication::clipboard()->clear(); }

    void insertAndDeleteAcrossAPageBoundary_data()
    {
        QTest::addColumn<bool>("secondPage");
        QTest::addColumn<QStringList>("pushedOnto");
        QTest::newRow("page 2 on file") << true << QStringList{"1=丙", "2=丁", "4=戊"};
        QTest::newRow("the last page file full") << false << QStringList{"1=丙"};
    }

    // Ctrl+Insert at cell 69 moves 丙 from cell 70 to page 2 cell 1 (a new
    // page file when page 1 was the last), both files written at once;
    // Ctrl+Delete there moves it back. Each is one step, undone and redone
    // with the files.
    void insertAndDeleteAcrossAPageBoundary()
    {
        QFETCH(bool, secondPage);
        QFETCH(QStringList, pushedOnto);
        Session session(1, boundaryPages(secondPage));
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        const QStringList secondBefore = labelsOnFile(session.dir, 2);
        const QStringList firstAfter{"68=甲", "70=乙"};
        session.goTo(69);

        session.key(Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(session.window.page(), 1);
        QCOMPARE(session.grid()->currentCell(), 69);
        QCOMPARE(labelsOf(session.grid()->contents()), firstAfter);
        QCOMPARE(labelsOnFile(session.dir, 1), firstAfter);
        QCOMPARE(labelsOnFile(session.dir, 2), pushedOnto);
        QVERIFY(!session.window.hasUnsavedChanges());

        session.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(session.window.page(), 1);
        QCOMPARE(session.grid()->currentCell(), 69);
        QCOMPARE(labelsOf(session.grid()->contents()), FirstPage);
        QCOMPARE(labelsOnFile(session.dir, 1), FirstPage);
        QCOMPARE(labelsOnFile(session.dir, 2), secondBefore);
        session.key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(labelsOf(session.grid()->contents()), firstAfter);
        QCOMPARE(labelsOnFile(session.dir, 2), pushedOnto);

        session.key(Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(session.grid()->currentCell(), 69);
        QCOMPARE(labelsOf(session.grid()->contents()), FirstPage);
        QCOMPARE(labelsOnFile(session.dir, 1), FirstPage);
        QCOMPARE(labelsOnFile(session.dir, 2), secondBefore);
        session.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(labelsOnFile(session.dir, 1), firstAfter);
        QCOMPARE(labelsOnFile(session.dir, 2), pushedOnto);
        session.key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(labelsOnFile(session.dir, 1), FirstPage);
        QCOMPARE(labelsOnFile(session.dir, 2), secondBefore);
        QVERIFY(!session.window.hasUnsavedChanges());
        QVERIFY(session.messages.shown.isEmpty());
        QVERIFY(!session.dir.exists(Marker));
    }

    // Labels that stay on the shown page move as an edit of it, saved with
    // the page.
    void aShiftWithinThePageIsAnEdit()
    {
        Session session(1,
                        {{QStringLiteral("姓名1.ini"),
                          section(1, QStringLiteral("甲")) + section(2, QStringLiteral("乙"))}});
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        const QByteArray file = session.page(1);
        session.key(Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(labelsOf(session.grid()->contents()), (QStringList{"2=甲", "3=乙"}));
        QCOMPARE(session.page(1), file);
        QVERIFY(session.window.hasUnsavedChanges());
        session.key(Qt::Key_Delete, Qt::ControlModifier);
        session.key(Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(labelsOf(session.grid()->contents()), (QStringList{"1=乙"}));
        session.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(labelsOf(session.grid()->contents()), (QStringList{"1=甲", "2=乙"}));
        QVERIFY(!session.window.hasUnsavedChanges());
    }

    void aPageThatCannotBeWrittenStopsIt_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("insert");
        QTest::addColumn<QString>("heading");
        QTest::newRow("read-only page, insert") << "readonly" << true << "寫入錯誤";
        QTest::newRow("read-only page, delete") << "readonly" << false << "寫入錯誤";
        QTest::newRow("unreadable page") << "large" << true << "讀取錯誤";
        QTest::newRow("folder where the new page goes") << "folder" << true << "讀取錯誤";
    }

    // Every page the shift reaches is checked first: one that cannot be read
    // or written stops it with no page written and the shown page as it was.
    void aPageThatCannotBeWrittenStopsIt()
    {
        QFETCH(QString, how);
        QFETCH(bool, insert);
        QFETCH(QString, heading);
        const QString second = QStringLiteral("姓名2.ini");
        Session session(1, boundaryPages(how == QLatin1String("readonly")));
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        if (how == QLatin1String("readonly"))
            QVERIFY(QFile::setPermissions(session.dir.path(second), QFile::ReadOwner));
        else if (how == QLatin1String("large"))
            session.dir.write(second, QByteArray((2 << 20) + 1, 'x'));
        else
            QVERIFY(QDir().mkdir(session.dir.path(second)));
        const QByteArray first = session.page(1);
        const QByteArray secondFile =
            QFileInfo(session.dir.path(second)).isFile() ? session.dir.read(second) : QByteArray();
        session.goTo(69);

        session.key(insert ? Qt::Key_Insert : Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(labelsOf(session.grid()->contents()), FirstPage);
        QVERIFY(!session.window.hasUnsavedChanges());
        QCOMPARE(session.page(1), first);
        if (!secondFile.isEmpty())
            QCOMPARE(session.dir.read(second), secondFile);
        QVERIFY(!session.dir.exists(Marker));
        QCOMPARE(session.messages.shown.size(), 1);
        const QString text = session.messages.shown[0].text;
        QVERIFY2(text.startsWith(heading) && text.contains(session.dir.path(second)),
                 qPrintable(text));
        QVERIFY2(text.endsWith(insert ? QStringLiteral("未能插入空白標籤，各頁維持原狀。")
                                      : QStringLiteral("未能刪除並上移，各頁維持原狀。")),
                 qPrintable(text));
        QVERIFY(!session.window.document()->undoStack()->canUndo());
    }

    void clearPageAsks_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("是") << true;
        QTest::newRow("否") << false;
    }

    // 清除本頁 from the right-click menu asks first; 是 empties the page as
    // one step, which Ctrl+Z takes back.
    void clearPageAsks()
    {
        QFETCH(bool, yes);
        Session session(1, boundaryPages(false));
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        session.messages.answer = yes ? UserMessages::Answer::Yes : UserMessages::Answer::No;
        QMenu *menu = rightClick(session, 3);
        QVERIFY(menu);
        choose(session, menu, Qt::Key_A);
        QCOMPARE(session.messages.shown.size(), 1);
        QCOMPARE(session.messages.shown[0].kind, UserMessages::Kind::YesNo);
        QCOMPARE(session.messages.shown[0].text,
                 QStringLiteral("將清除第 1 頁的 3 個標籤，是否繼續?"));
        QCOMPARE(labelsOf(session.grid()->contents()), yes ? QStringList() : FirstPage);
        QCOMPARE(session.window.hasUnsavedChanges(), yes);
        session.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(labelsOf(session.grid()->contents()), FirstPage);
        QVERIFY(!session.window.hasUnsavedChanges());
    }

    // An empty page is not asked about.
    void clearingAnEmptyPageAsksNothing()
    {
        Session session(1);
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        QMenu *menu = rightClick(session, 1);
        QVERIFY(menu);
        choose(session, menu, Qt::Key_A);
        QVERIFY(session.messages.shown.isEmpty());
        QVERIFY(!session.window.document()->undoStack()->canUndo());
    }

    // The menu names every cell action with its key.
    void theMenuShowsTheKeys()
    {
        Session session(1);
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        QMenu *menu = rightClick(session, 7);
        QVERIFY(menu);
        const auto key = [](const QKeySequence &sequence) {
            return u'\t' + sequence.toString(QKeySequence::NativeText);
        };
        QCOMPARE(
            entriesOf(menu),
            (QStringList{"編輯(&E)" + key(Qt::Key_Enter), "複製(&C)" + key(QKeySequence::Copy),
                         "剪下(&T)" + key(QKeySequence::Cut), "貼上(&P)" + key(QKeySequence::Paste),
                         "清除(&D)" + key(Qt::Key_Delete),
                         "插入空白標籤(&I)" + key(Qt::CTRL | Qt::Key_Insert),
                         "刪除並上移(&U)" + key(Qt::CTRL | Qt::Key_Delete), "清除本頁(&A)"}));
        QTest::keyClick(menu, Qt::Key_Escape);
        QVERIFY(!menu->isVisible());
    }

    void theMenuActsOnTheCellRightClicked_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<int>("questions"); // 是 to each
        const QString pasted = QStringLiteral("貼上的");
        QTest::newRow("複製") << int(Qt::Key_C) << QStringList{"2=甲", "3=乙", "4=丙"}
                              << QStringLiteral("乙") << 0;
        QTest::newRow("剪下") << int(Qt::Key_T) << QStringList{"2=甲", "4=丙"}
                              << QStringLiteral("乙") << 0;
        QTest::newRow("貼上") << int(Qt::Key_P) << QStringList{"2=甲", "3=貼上的", "4=丙"} << pasted
                              << 1;
        QTest::newRow("清除") << int(Qt::Key_D) << QStringList{"2=甲", "4=丙"} << pasted << 0;
        QTest::newRow("插入空白標籤")
            << int(Qt::Key_I) << QStringList{"2=甲", "4=乙", "5=丙"} << pasted << 0;
        QTest::newRow("刪除並上移") << int(Qt::Key_U) << QStringList{"2=甲", "3=丙"} << pasted << 0;
    }

    // A right click makes the cell under it current, and the action chosen
    // by its key in the menu acts there.
    void theMenuActsOnTheCellRightClicked()
    {
        QFETCH(int, key);
        QFETCH(QStringList, labels);
        QFETCH(QString, clipboard);
        QFETCH(int, questions);
        Session session(1,
                        {{QStringLiteral("姓名1.ini"),
                          section(2, QStringLiteral("甲")) + section(3, QStringLiteral("乙"))
                              + section(4, QStringLiteral("丙"))}});
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        session.messages.answer = UserMessages::Answer::Yes;
        QGuiApplication::clipboard()->setText(QStringLiteral("貼上的"));
        QMenu *menu = rightClick(session, 3);
        QVERIFY(menu);
        QCOMPARE(session.grid()->currentCell(), 3);
        QVERIFY(session.grid()->hasFocus());
        choose(session, menu, key);
        QVERIFY(!menu->isVisible());
        QCOMPARE(labelsOf(session.grid()->contents()), labels);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        QCOMPARE(session.messages.shown.size(), questions);
    }

    // 編輯 opens the editing dialog on the cell right-clicked.
    void theMenuEdits()
    {
        Session session(1);
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        QMenu *menu = rightClick(session, 8);
        QVERIFY(menu);
        DialogAnswer typed(session.editor,
                           [](QWidget *focus) { typeAndConfirm(focus, QStringLiteral("林")); });
        choose(session, menu, Qt::Key_E);
        QVERIFY(typed.ran);
        QCOMPARE(session.name(8), QStringLiteral("林"));
    }

    // While the editing dialog is open, a right click on the grid opens no
    // menu: its actions would change the page under the dialog.
    void noMenuWhileTheDialogIsOpen()
    {
        Session session(1);
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        bool menuOpened = true;
        DialogAnswer check([&](QDialog *) { menuOpened = rightClick(session, 2) != nullptr; });
        session.key(Qt::Key_Return);
        QVERIFY(check.ran);
        QVERIFY(!menuOpened);
    }
};

QTEST_MAIN(TestCellActions)
#include "tst_cellactions.moc"
