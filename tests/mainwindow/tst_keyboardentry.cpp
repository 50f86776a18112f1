// Entry from the keyboard on the shown window: the current cell and its
// keys, the editing loop across a page end, clear, copy, cut, paste from the
// clipboard and the undo history, all through key events and the real focus.
#include "document/pagedocument.h"
#include "editing/labeldialog.h"
#include "frontend/filedialogs.h"
#include "lists/listrows.h"
#include "mainwindow/cellgrid.h"
#include "mainwindow/labelcell.h"
#include "mainwindow/listimportdialog.h"
#include "mainwindow/mainwindow.h"
#include "sheet/sheetpage.h"
#include "tests/common/big5fixture.h"
#include "tests/common/messagelog.h"
#include "tests/common/progresssteps.h"
#include "tests/common/seamguards.h"
#include "tests/common/startedwindow.h"
#include "tests/common/workdir.h"
#include "tests/lists/xlsxfixture.h"
#include "tests/mainwindow/keyentry.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

// Most tests build a Session and wait for its window to be active before sending keys, so focus is
// real. The number given to Session matches the page files each test uses: 1 with 姓名 files, 2 with
// 地址 and 3 with 座位, the same numbers the import dialog test passes as the kind.
class TestKeyboardEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows trace a grid of five columns and 14 rows: from 7, Right gives 8 and Down gives 12,
    // so 6 opens a row and 5 closes one. Moves stop at the edges instead of wrapping, Home and End
    // stay in the row (9 to 6, 7 to 10), and with Ctrl they go to cells 1 and 70.
    void gridHasFocusAtStartAndKeysMoveTheCurrentCell_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("to");
        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("right") << 7 << int(Qt::Key_Right) << none << 8;
        QTest::newRow("left") << 7 << int(Qt::Key_Left) << none << 6;
        QTest::newRow("down") << 7 << int(Qt::Key_Down) << none << 12;
        QTest::newRow("up") << 7 << int(Qt::Key_Up) << none << 2;
        QTest::newRow("left edge") << 6 << int(Qt::Key_Left) << none << 6;
        QTest::newRow("right edge") << 5 << int(Qt::Key_Right) << none << 5;
        QTest::newRow("top edge") << 3 << int(Qt::Key_Up) << none << 3;
        QTest::newRow("bottom edge") << 68 << int(Qt::Key_Down) << none << 68;
        QTest::newRow("home") << 9 << int(Qt::Key_Home) << none << 6;
        QTest::newRow("end") << 7 << int(Qt::Key_End) << none << 10;
        QTest::newRow("ctrl home") << 43 << int(Qt::Key_Home) << ctrl << 1;
        QTest::newRow("ctrl end") << 7 << int(Qt::Key_End) << ctrl << 70;
    }

    // Before any key, the grid must hold the focus and cell 1 the current mark. After the move
    // only the target carries the mark, cell 1 keeps it only when it is the target, and a move
    // never shows a message.
    void gridHasFocusAtStartAndKeysMoveTheCurrentCell()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, to);
        Session session(1);
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        QCOMPARE(QApplication::focusWidget(), session.grid());
        QCOMPARE(session.grid()->currentCell(), 1);
        QCOMPARE(session.grid()->cell(1)->mark(), LabelCell::Mark::Current);
        session.goTo(from);
        session.key(key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(session.grid()->currentCell(), to);
        QCOMPARE(session.grid()->cell(to)->mark(), LabelCell::Mark::Current);
        QCOMPARE(session.grid()->cell(1)->mark(),
                 to == 1 ? LabelCell::Mark::Current : LabelCell::Mark::None);
        QVERIFY(session.messages.shown.isEmpty());
    }

    void keyboardLoopEntersLabelsAndTurnsThePageAfterCellSeventy()
    {
        Session session(1);
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        // Ctrl+End and then two Left keys land on cell 68, so three confirmed names reach the last
        // cell.
        session.key(Qt::Key_End, Qt::ControlModifier);
        session.key(Qt::Key_Left);
        session.key(Qt::Key_Left);

        // Typing on the grid starts the name; Enter confirms.
        DialogAnswer typed(session.editor,
                           [](QWidget *focus) { typeAndConfirm(focus, QStringLiteral("志明")); });
        // The typed character goes into the editor's field and the answer adds the rest, so cell
        // 68 gets the two joined; confirming moves the current cell on to 69.
        typeText(session.grid(), QStringLiteral("林"));
        QVERIFY(typed.ran);
        QCOMPARE(session.grid()->currentCell(), 69);

        // Enter opens the dialog on the current cell.
        DialogAnswer opened(session.editor, [](QWidget *focus) {
            typeAndConfirm(focus, QStringLiteral("王小明"));
        });
        session.key(Qt::Key_Return);
        QVERIFY(opened.ran);

        // An input method's commit starts the name as typing does.
        DialogAnswer composed(session.editor,
                              [](QWidget *focus) { typeAndConfirm(focus, QStringLiteral("玲")); });
        // Sent as a plain commit with no preedit, to the focused widget; its text must start cell
        // 70's editor just as a typed key does.
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("陳美"));
        QApplication::sendEvent(session.focus(), &commit);
        QVERIFY(composed.ran);

        // Confirming cell 70 turns the page. Page 1 is saved with each name in its own CRLF
        // section, and page 2 opens on cell 1 with the grid focused and cell 70 empty. Nothing is
        // left unsaved.
        QCOMPARE(session.window.page(), 2);
        QCOMPARE(session.grid()->currentCell(), 1);
        QCOMPARE(session.focus(), session.grid());
        const QByteArray saved = session.page(1);
        QVERIFY(saved.contains("[68]\r\n0=林志明\r\n"));
        QVERIFY(saved.contains("[69]\r\n0=王小明\r\n"));
        QVERIFY(saved.contains("[70]\r\n0=陳美玲\r\n"));
        QCOMPARE(session.name(70), QString());
        QVERIFY(!session.window.hasUnsavedChanges());
        QVERIFY(session.messages.shown.isEmpty());
    }

    // A window manager hands the keyboard to a new dialog a moment after it
    // is shown and back to the main window a moment after it closes; keys
    // typed meanwhile still arrive at the window that had it. These keys are
    // sent the way the platform sends them, to the window, not to a widget.
    void keysTypedWhileTheDialogOpensAndClosesAreKept()
    {
        Session session(1);
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        QWindow *main = session.window.windowHandle();
        int cellClicks = 0;
        connect(session.grid(), &CellGrid::cellClicked, this, [&] { ++cellClicks; });
        bool opened = false;
        // A zero-delay timer fires only once an event loop runs, which here is inside the open
        // editor, so opened records whether the editor was really showing. The keys, the click and
        // Enter are all sent to the main window, as a window manager would still route them.
        QTimer::singleShot(0, &session.editor, [&] {
            opened = session.editor.isVisible();
            // Still the main window's keys: the rest of the name, then Enter.
            typeIntoWindow(main, QStringLiteral("小華"));
            // A click on the main window waits until the dialog is closed.
            LabelCell *other = session.grid()->cell(9);
            QTest::mouseClick(main, Qt::LeftButton, {},
                              other->mapTo(&session.window, other->rect().center()));
            QTest::sendKeyEvent(QTest::Click, main, Qt::Key_Return, QString(), Qt::NoModifier);
        });
        {
            const OpenDialogGuard guard(session.editor);
            // The first character, sent to the main window, opens the editor; the timer's keys
            // arrive once it is showing.
            typeIntoWindow(main, QStringLiteral("林"));
        }
        // The name joins the first character with the two typed into the main window. The click
        // reached no cell, and Enter confirmed cell 1, moving on to 2.
        QVERIFY(opened);
        QCOMPARE(session.name(1), QStringLiteral("林小華"));
        QCOMPARE(cellClicks, 0);
        QCOMPARE(session.grid()->currentCell(), 2);

        // The next name typed before the keyboard is back reaches the
        // closed dialog's window: it starts cell 2 as typing on the grid does.
        DialogAnswer next(session.editor,
                          [](QWidget *focus) { typeAndConfirm(focus, QStringLiteral("大明")); });
        // Sent to the editor's own window after it has closed, the character must still count as
        // typing on the grid and open the editor for cell 2.
        typeIntoWindow(session.editor.windowHandle(), QStringLiteral("王"));
        QVERIFY(next.ran);
        QCOMPARE(session.name(2), QStringLiteral("王大明"));
        QVERIFY(session.messages.shown.isEmpty());
    }

    void inputMethodTextWhileTheDialogIsOpenReachesItOnce_data()
    {
        QTest::addColumn<bool>("toGrid");
        QTest::newRow("committed to the grid") << true;
        QTest::newRow("committed to the main window") << false;
    }

    // An input method commits its text to the widget it last saw focused,
    // not through the window: text committed to the grid or the main window
    // before the dialog has the keyboard goes into its field, in order with
    // the keys, and no second dialog opens inside the first.
    void inputMethodTextWhileTheDialogIsOpenReachesItOnce()
    {
        QFETCH(bool, toGrid);
        Session session(1);
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        QWindow *main = session.window.windowHandle();
        // The commit goes to a widget, not to a window, so it does not pass through the routing
        // that handles the window-level keys around it.
        QWidget *committedTo = toGrid ? static_cast<QWidget *>(session.grid()) : &session.window;
        int closed = 0;
        connect(&session.editor, &QDialog::finished, this, [&] { ++closed; });
        bool opened = false;
        QTimer::singleShot(0, &session.editor, [&] {
            opened = session.editor.isVisible();
            // Key, commit, key, Enter: the expected name keeps this order, so a commit handled
            // before or after the keys would fail the comparison.
            typeIntoWindow(main, QStringLiteral("小"));
            QInputMethodEvent commit;
            commit.setCommitString(QStringLiteral("華"));
            QApplication::sendEvent(committedTo, &commit);
            typeIntoWindow(main, QStringLiteral("明"));
            QTest::sendKeyEvent(QTest::Click, main, Qt::Key_Return, QString(), Qt::NoModifier);
        });
        {
            const OpenDialogGuard guard(session.editor);
            typeIntoWindow(main, QStringLiteral("林"));
        }
        QVERIFY(opened);
        // A single finished signal and an empty cell 2 show that the commit went into the open
        // editor instead of starting another edit.
        QCOMPARE(closed, 1);
        QVERIFY(!session.editor.isVisible());
        QCOMPARE(session.name(1), QStringLiteral("林小華明"));
        QCOMPARE(session.name(2), QString());
        QCOMPARE(session.grid()->currentCell(), 2);
        QVERIFY(session.messages.shown.isEmpty());
    }

    void escapeCancelsAndKeepsTheCurrentCell()
    {
        // Cell 4 starts with a name in page 1's file.
        Session session(1, {{QStringLiteral("姓名1.ini"), section(4, QStringLiteral("王小明"))}});
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        session.goTo(4);
        DialogAnswer cancelled(session.editor, [](QWidget *focus) {
            // The editor opens with the old name selected, so the typed character replaces it.
            // Escape must drop that change, keep cell 4 current and leave nothing unsaved.
            QCOMPARE(qobject_cast<QLineEdit *>(focus)->selectedText(), QStringLiteral("王小明"));
            typeText(focus, QStringLiteral("林"));
            QTest::keyClick(focus, Qt::Key_Escape);
        });
        session.key(Qt::Key_F2);
        QVERIFY(cancelled.ran);
        QCOMPARE(session.name(4), QStringLiteral("王小明"));
        QCOMPARE(session.grid()->currentCell(), 4);
        QVERIFY(!session.window.hasUnsavedChanges());
    }

    void mouseClickMakesTheCellCurrentAndAClickedLastCellStaysOnThePage()
    {
        Session session(1);
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        DialogAnswer answer(session.editor,
                            [](QWidget *focus) { typeAndConfirm(focus, QStringLiteral("林")); });
        LabelCell *last = session.grid()->cell(70);
        // A click opens the editor on cell 70, but confirming it leaves the window on page 1 with
        // that cell current. Page 1's file is not written, unlike the keyboard loop, which turns
        // the page and saves after cell 70.
        QTest::mouseClick(last, Qt::LeftButton);
        QVERIFY(answer.ran);
        QCOMPARE(session.name(70), QStringLiteral("林"));
        QCOMPARE(session.window.page(), 1);
        QCOMPARE(session.grid()->currentCell(), 70);
        QVERIFY(!session.dir.exists(QStringLiteral("姓名1.ini")));
    }

    void pageKeysTurnPagesWithTheSaveAndCtrlSSaves()
    {
        Session session(1, {{QStringLiteral("姓名2.ini"), section(1, QStringLiteral("第二頁"))}});
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        session.window.document()->edit({{3, {QStringLiteral("林")}}}, QString());
        session.key(Qt::Key_S,
                    Qt::ControlModifier); // clicks 存檔 as a shortcut does, shortly after
        // The shortcut's click comes later, so the save is polled for instead of checked at once.
        QTRY_VERIFY(session.page(1).contains("[3]\r\n0=林\r\n"));
        session.window.document()->edit({{3, {QStringLiteral("王")}}}, QString());
        // Page Down saves page 1 before it returns and then shows page 2 from its file. Page Up
        // reloads page 1 with the second edit, and the grid keeps the focus.
        session.key(Qt::Key_PageDown);
        QCOMPARE(session.window.page(), 2);
        QVERIFY(session.page(1).contains("[3]\r\n0=王\r\n"));
        QCOMPARE(session.name(1), QStringLiteral("第二頁"));
        session.key(Qt::Key_PageUp);
        QCOMPARE(session.window.page(), 1);
        QCOMPARE(session.name(3), QStringLiteral("王"));
        QCOMPARE(QApplication::focusWidget(), session.grid());
    }

    void deleteCopyAndCut()
    {
        Session session(2,
                        {{QStringLiteral("地址1.ini"),
                          "[1]\r\n0=林志明\r\n1=甲子年\r\n2=台北市\r\n"
                          "[2]\r\n0=王小明\r\n2=高雄市\r\n[3]\r\n0=陳美玲\r\n"}});
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        QClipboard *clipboard = QGuiApplication::clipboard();
        // Copy writes the current cell's lines joined by tabs and leaves both the cell and the
        // saved state alone.
        session.key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("林志明\t甲子年\t台北市"));
        QCOMPARE(session.name(1), QStringLiteral("林志明"));
        QVERIFY(!session.window.hasUnsavedChanges());

        session.key(Qt::Key_Right);
        session.key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("王小明\t\t高雄市"));
        QCOMPARE(session.name(2), QString());
        QVERIFY(session.window.hasUnsavedChanges());

        session.key(Qt::Key_Right);
        // Delete clears cell 3 and leaves the clipboard as the cut left it.
        session.key(Qt::Key_Delete);
        QCOMPARE(session.name(3), QString());
        QCOMPARE(clipboard->text(), QStringLiteral("王小明\t\t高雄市"));
        session.key(Qt::Key_S, Qt::ControlModifier);
        // A cleared cell is saved with every key present and empty, four of them here.
        QTRY_VERIFY(session.page(1).contains("[3]\r\n0=\r\n1=\r\n2=\r\n3=\r\n"));
    }

    void pasteFillsFromTheCurrentCellOntoTheNextPage_data()
    {
        QTest::addColumn<UserMessages::Answer>("answer");
        QTest::newRow("是") << UserMessages::Answer::Yes;
        QTest::newRow("否") << UserMessages::Answer::No;
    }

    void pasteFillsFromTheCurrentCellOntoTheNextPage()
    {
        QFETCH(UserMessages::Answer, answer);
        Session session(2,
                        {{QStringLiteral("地址1.ini"), section(10, QStringLiteral("舊的"))},
                         {QStringLiteral("地址2.ini"), section(2, QStringLiteral("已有"))}});
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        // 75 rows of three fields, each ending in CRLF, so the trailing line break adds no extra
        // row.
        QStringList rows;
        for (int n = 1; n <= 75; ++n)
            rows.append(QStringLiteral("名%1\t生辰%1\t地址%1").arg(n));
        QGuiApplication::clipboard()->setText(rows.join(QStringLiteral("\r\n"))
                                              + QStringLiteral("\r\n"));
        // Pasting from cell 3 covers cell 10, which already holds data, so exactly one question is
        // asked; the occupied cell 2 of page 2 is not counted.
        session.goTo(3);
        session.messages.answer = answer;
        session.key(Qt::Key_V, Qt::ControlModifier);

        QCOMPARE(session.messages.shown.size(), 1);
        QCOMPARE(session.messages.shown[0].text,
                 QStringLiteral("將覆蓋 1 個已有資料的標籤，是否繼續?"));
        // Answering No leaves every cell as it was and writes no further page.
        if (answer == UserMessages::Answer::No) {
            QCOMPARE(session.window.page(), 1);
            QCOMPARE(session.name(3), QString());
            QCOMPARE(session.name(10), QStringLiteral("舊的"));
            QVERIFY(!session.dir.exists(QStringLiteral("地址3.ini")));
            return;
        }
        // 68 rows in cells 3 to 70 of page 1; the other 7 in the empty
        // cells of page 2, shown. Both are saved.
        const QByteArray first = session.page(1);
        QVERIFY(first.contains("[3]\r\n0=名1\r\n1=生辰1\r\n2=地址1\r\n"));
        QVERIFY(first.contains("[10]\r\n0=名8\r\n"));
        QVERIFY(first.contains("[70]\r\n0=名68\r\n1=生辰68\r\n2=地址68\r\n"));
        // Cell 1 lies before the paste start and is written out empty along with the page.
        QVERIFY(first.contains("[1]\r\n0=\r\n"));
        QCOMPARE(session.window.page(), 2);
        QCOMPARE(session.lines(1),
                 (QStringList{QStringLiteral("名69"), QStringLiteral("生辰69"),
                              QStringLiteral("地址69")}));
        // On page 2 the seven rows go to cell 1 and then to cells 3 to 8, skipping the occupied
        // cell 2; cell 9, the next free one, becomes current.
        QCOMPARE(session.name(2), QStringLiteral("已有"));
        QCOMPARE(session.name(3), QStringLiteral("名70"));
        QCOMPARE(session.name(8), QStringLiteral("名75"));
        QCOMPARE(session.name(9), QString());
        QCOMPARE(session.grid()->currentCell(), 9);
        const QByteArray second = session.page(2);
        QVERIFY(second.contains("[1]\r\n0=名69\r\n1=生辰69\r\n2=地址69\r\n"));
        QVERIFY(second.contains("[8]\r\n0=名75\r\n"));
        QVERIFY(!session.window.hasUnsavedChanges());
    }

    // A paste that runs over a damaged page file between the first and the
    // last page keeps the file's old bytes beside it and says so, as a
    // page turn does.
    void aFillThroughADamagedPageTellsOfItsCopy()
    {
        QByteArray damaged = big5(QStringLiteral("[5]\r\n0=已有\r\n"));
        damaged.append('\xA4'); // a stray byte at the end
        Session session(1, {{QStringLiteral("姓名2.ini"), damaged}});
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        QStringList rows;
        // The paste of 150 rows starts at cell 1, and rows 1 to 70 fill page 1. On page 2, rows 71
        // to 74 take cells 1 to 4, cell 5 keeps its name and row 75 goes to cell 6, matching the
        // zero-based second[4] and second[5] below. The rest end on page 3.
        for (int n = 1; n <= 150; ++n)
            rows.append(QStringLiteral("名%1").arg(n));
        QGuiApplication::clipboard()->setText(rows.join(u'\n'));
        session.key(Qt::Key_V, Qt::ControlModifier);

        QCOMPARE(session.window.page(), 3);
        // Exactly one file matches the backup name pattern, and it holds the damaged bytes
        // unchanged.
        const QStringList copies =
            QDir(session.dir.path(QString())).entryList({QStringLiteral("姓名2.ini.損毀備份-*")});
        QCOMPARE(copies.size(), 1);
        QCOMPARE(session.dir.read(copies[0]), damaged);
        // Later pages fill only their empty cells.
        const SheetPage::Cells second =
            SheetPage::readPage(session.dir.path(QStringLiteral("姓名2.ini")));
        QCOMPARE(second[4].value(0), QStringLiteral("已有"));
        QCOMPARE(second[5].value(0), QStringLiteral("名75"));
        // One message names both the page file and its copy, and none is shown while the progress
        // dialog is up.
        QCOMPARE(session.messages.shown.size(), 1);
        QVERIFY(session.messages.shown[0].text.contains(QStringLiteral("姓名2.ini"))
                && session.messages.shown[0].text.contains(copies[0]));
        QCOMPARE(session.messages.shownUnderProgress, 0);
    }

    // Cancelling a long fill keeps the pages written so far, shows the last
    // of them and says so once the progress dialog is gone. The dialog shows
    // at once here and is cancelled after the fifth page, so that neither a
    // fast disk nor a slow one changes what happens.
    void cancellingAFillKeepsThePagesWrittenSoFar()
    {
        Session session(1);
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        QStringList rows;
        // The rows fill 400 pages. The expected text puts the stop after row 350, which is five
        // pages of 70 cells, and leaves rows 351 to 28000 unpasted.
        for (int n = 1; n <= 400 * SheetPage::CellCount; ++n)
            rows.append(QStringLiteral("名%1").arg(n));
        QGuiApplication::clipboard()->setText(rows.join(u'\n'));
        // The step callback gets the number of pages done and cancels the dialog when that number
        // reaches five.
        const ProgressSteps steps([](QProgressDialog *dialog, int done) {
            if (done == 5)
                ProgressSteps::cancel(dialog);
        });
        session.key(Qt::Key_V, Qt::ControlModifier);

        // The window shows page 5, whose last cell holds row 350. No sixth page file exists, and
        // the message comes only after the progress dialog has closed.
        QCOMPARE(session.window.page(), 5);
        QCOMPARE(session.messages.texts(),
                 QStringList{QStringLiteral("已停止：第 1 頁到第 5 頁已寫入\n"
                                            "第 351–28000 列未貼上。")});
        QCOMPARE(session.messages.shownUnderProgress, 0);
        QCOMPARE(session.name(70), QStringLiteral("名350"));
        QVERIFY(!session.dir.exists(QStringLiteral("姓名6.ini")));
        QVERIFY(!session.window.hasUnsavedChanges());
    }

    void pastedValuesAreCleanedAndUnstorableRowsReported()
    {
        Session session(3);
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        // Eight rows for the seat kind: a padded name with a seat in one field, then a seat split
        // into fields with full-width digits, an all-empty row, a row number of 200, an unreadable
        // seat, a 2048-character name, a name with empty seat fields, and a quoted name holding a
        // line break.
        QGuiApplication::clipboard()->setText(QStringLiteral("  王大同 \tA區3排12號\n"
                                                             "李四\tB\t３\t１２\n"
                                                             "\t\t\t\n"
                                                             "陳五\tC\t200\t1\n"
                                                             "林六\t靠窗\n"
                                                             "%1\t1\t1\t1\n"
                                                             "趙七\t\t\t\n"
                                                             "\"周\n八\"\t\t1\t2\n")
                                                  .arg(QString(2048, u'長')));
        session.key(Qt::Key_V, Qt::ControlModifier);
        // Names are trimmed and seats rebuilt into one line. Full-width digits become ASCII, the
        // quoted line break becomes a space, and an empty zone is left out of the seat.
        QCOMPARE(session.lines(1),
                 (QStringList{QStringLiteral("王大同"), QStringLiteral("A區3排12號")}));
        QCOMPARE(session.lines(2),
                 (QStringList{QStringLiteral("李四"), QStringLiteral("B區3排12號")}));
        QCOMPARE(session.lines(3), (QStringList{QStringLiteral("趙七"), QStringLiteral("0號")}));
        QCOMPARE(session.lines(4),
                 (QStringList{QStringLiteral("周 八"), QStringLiteral("1排2號")}));
        QCOMPARE(session.grid()->currentCell(), 5);
        // The all-empty row is skipped without a report but still counted, so the reported rows
        // are 4, 5 and 6; four rows are stored and cell 5 becomes current.
        QCOMPARE(session.messages.shown.size(), 1);
        QCOMPARE(session.messages.shown[0].text,
                 QStringLiteral("下列 3 列未貼上：\n"
                                "第 4 列：排「200」不是 0 到 100 的整數\n"
                                "第 5 列：無法辨識座位「靠窗」\n"
                                "第 6 列：內容超過 2047 字"));
    }

    void seatFollowsThePreviousCellAndCtrlDCopiesItsField()
    {
        Session session(3, {{QStringLiteral("座位1.ini"), "[1]\r\n0=王大同\r\n1=A區3排12號\r\n"}});
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        // Cell 2 is edited while cell 1 holds a seat in zone A, row 3, number 12.
        session.key(Qt::Key_Right);
        DialogAnswer answer(session.editor, [&](QWidget *focus) {
            LabelFields expected;
            expected.zone = QStringLiteral("A");
            expected.row = QStringLiteral("3");
            expected.number = QStringLiteral("13");
            // The editor proposes the next seat, number 13 in the same zone and row. Ctrl+D in the
            // first field then fills it from cell 1's name.
            QCOMPARE(session.editor.fields(3), expected);
            QTest::keyClick(focus, Qt::Key_D, Qt::ControlModifier);
            QTest::keyClick(focus, Qt::Key_Return);
        });
        session.key(Qt::Key_Return);
        QVERIFY(answer.ran);
        QCOMPARE(session.lines(2),
                 (QStringList{QStringLiteral("王大同"), QStringLiteral("A區3排13號")}));
    }

    void ctrlDInTheAddressFieldTakesThePreviousAddress()
    {
        Session session(
            2, {{QStringLiteral("地址1.ini"), "[1]\r\n0=林志明\r\n1=甲子年\r\n2=台北市\r\n"}});
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        session.key(Qt::Key_Right);
        DialogAnswer answer(session.editor, [&](QWidget *focus) {
            // Two Tabs lead from the first field to the field named edt3, where Ctrl+D copies cell
            // 1's address; the empty birth field is not among cell 2's lines.
            QTest::keyClick(focus, Qt::Key_Tab);
            QTest::keyClick(session.editor.focusWidget(), Qt::Key_Tab);
            QCOMPARE(session.editor.focusWidget()->objectName(), QStringLiteral("edt3"));
            QTest::keyClick(session.editor.focusWidget(), Qt::Key_D, Qt::ControlModifier);
            QTest::keyClick(session.editor.focusWidget(), Qt::Key_Return);
        });
        typeText(session.grid(), QStringLiteral("林"));
        QVERIFY(answer.ran);
        QCOMPARE(session.lines(2), (QStringList{QStringLiteral("林"), QStringLiteral("台北市")}));
    }

    void undoAndRedoEachEdit_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("dialog") << "dialog";
        QTest::newRow("delete") << "delete";
        QTest::newRow("cut") << "cut";
        QTest::newRow("paste") << "paste";
    }

    void undoAndRedoEachEdit()
    {
        QFETCH(QString, edit);
        Session session(
            1,
            {{QStringLiteral("姓名1.ini"),
              section(1, QStringLiteral("王小明")) + section(2, QStringLiteral("林"))}});
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        QGuiApplication::clipboard()->setText(QStringLiteral("甲\n乙\n"));
        DialogAnswer answer(session.editor, [](QWidget *focus) {
            typeAndConfirm(focus, QStringLiteral("陳美玲"));
        });
        // Each row makes one edit of cells 1 and 2. The dialog renames cell 1, and Delete and
        // Ctrl+X clear it. The paste, answered Yes to its overwrite question, writes both rows
        // over cells 1 and 2.
        if (edit == QLatin1String("dialog"))
            session.key(Qt::Key_Return);
        else if (edit == QLatin1String("delete"))
            session.key(Qt::Key_Delete);
        else if (edit == QLatin1String("cut"))
            session.key(Qt::Key_X, Qt::ControlModifier);
        else
            session.messages.answer = UserMessages::Answer::Yes;
        if (edit == QLatin1String("paste"))
            session.key(Qt::Key_V, Qt::ControlModifier);
        const QStringList before{session.name(1), session.name(2)};
        const QStringList original{QStringLiteral("王小明"), QStringLiteral("林")};
        // Ctrl+Z must bring back both original names, the saved state and cell 1 as current;
        // Ctrl+Y must restore exactly the edited values.
        QVERIFY(before != original);
        QVERIFY(session.window.hasUnsavedChanges());
        session.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE((QStringList{session.name(1), session.name(2)}), original);
        QVERIFY(!session.window.hasUnsavedChanges());
        QCOMPARE(session.grid()->currentCell(), 1);
        session.key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE((QStringList{session.name(1), session.name(2)}), before);
        QVERIFY(session.window.hasUnsavedChanges());
    }

    void aPageTurnEndsTheHistory()
    {
        Session session(1);
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        DialogAnswer answer(session.editor,
                            [](QWidget *focus) { typeAndConfirm(focus, QStringLiteral("林")); });
        // After the edit, Page Down saves and Page Up reloads, so Ctrl+Z finds no history: the
        // name stays and nothing is unsaved.
        session.key(Qt::Key_Return);
        session.key(Qt::Key_PageDown);
        session.key(Qt::Key_PageUp);
        session.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(session.name(1), QStringLiteral("林"));
        QVERIFY(!session.window.hasUnsavedChanges());
    }

    void importFillsCellsAsAPasteDoes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("UTF-8") << "名單.csv";
        QTest::newRow("UTF-8 BOM") << "名單bom.csv";
        QTest::newRow("Big5") << "名單big5.csv";
        QTest::newRow("xlsx") << "名單.xlsx";
    }

    void importFillsCellsAsAPasteDoes()
    {
        QFETCH(QString, file);
        Session session(2);
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        // The same list is written as UTF-8, as UTF-8 with a byte order mark, as Big5 and as a
        // workbook. It has a header row, a quoted comma, doubled quotes and a quoted line break.
        const QString csv = QStringLiteral("姓名,生辰,地址\r\n"
                                           "許功蓋,甲子年,\"台北市中山區, 三樓\"\r\n"
                                           "\"王\"\"小明\"\"\",乙丑年,\"高雄市\r\n前鎮區\"\r\n"
                                           "陳美玲,,台南市\r\n");
        const QList<ListRow> cells{
            {1, {QStringLiteral("姓名"), QStringLiteral("生辰"), QStringLiteral("地址")}},
            {2,
             {QStringLiteral("許功蓋"), QStringLiteral("甲子年"),
              QStringLiteral("台北市中山區, 三樓")}},
            {3,
             {QStringLiteral("王\"小明\""), QStringLiteral("乙丑年"),
              QStringLiteral("高雄市\n前鎮區")}},
            {4, {QStringLiteral("陳美玲"), QString(), QStringLiteral("台南市")}}};
        session.dir.write(QStringLiteral("名單.csv"), csv.toUtf8());
        session.dir.write(QStringLiteral("名單bom.csv"), "\xEF\xBB\xBF" + csv.toUtf8());
        session.dir.write(QStringLiteral("名單big5.csv"), big5(csv));
        QVERIFY(XlsxFixture::writeWorkbook(session.dir.path(QStringLiteral("名單.xlsx")), cells));
        // The file dialog answers only open requests, with the file under test; any other request
        // gets an empty path.
        const FileDialogAnswer answer([&](const FileDialogs::SaveRequest &request) {
            return request.opening ? session.dir.path(file) : QString();
        });
        // The mapping dialog must find the header box already ticked, since the first row names
        // the fields, and is accepted as it is.
        DialogAnswer mapping([](QDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("匯入名單"));
            QVERIFY(dialog->findChild<QCheckBox *>(QStringLiteral("chkHeader"))->isChecked());
            dialog->findChild<QPushButton *>(QStringLiteral("btnok"))->click();
        });
        session.key(Qt::Key_O, Qt::ControlModifier);
        QTRY_VERIFY(mapping.ran);

        // The header row is dropped, so three rows fill cells 1 to 3. Doubled quotes become one,
        // the line break inside a field becomes a space and the empty birth field leaves no line.
        // Ctrl+Z then removes the import.
        QCOMPARE(session.lines(1),
                 (QStringList{QStringLiteral("許功蓋"), QStringLiteral("甲子年"),
                              QStringLiteral("台北市中山區, 三樓")}));
        QCOMPARE(session.lines(2),
                 (QStringList{QStringLiteral("王\"小明\""), QStringLiteral("乙丑年"),
                              QStringLiteral("高雄市 前鎮區")}));
        QCOMPARE(session.lines(3),
                 (QStringList{QStringLiteral("陳美玲"), QStringLiteral("台南市")}));
        QCOMPARE(session.name(4), QString());
        QCOMPARE(session.messages.shown.size(), 1);
        QCOMPARE(session.messages.shown[0].text, QStringLiteral("已匯入 3 筆，第 1 頁到第 1 頁"));
        session.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(session.name(1), QString());
    }

    void aFirstRowNamingAFieldIsTakenAsTheHeader_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("firstRow");
        QTest::addColumn<bool>("header");
        QTest::newRow("names") << 2 << QStringList{"許功蓋", "甲子年", "台南市"} << false;
        QTest::newRow("field names") << 2 << QStringList{"編號", " 姓名 ", "住址"} << true;
        QTest::newRow("seat as one text") << 3 << QStringList{"名字", "座位"} << true;
        QTest::newRow("another kind's field") << 1 << QStringList{"地址"} << false;
    }

    void aFirstRowNamingAFieldIsTakenAsTheHeader()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, firstRow);
        QFETCH(bool, header);
        // The dialog is built directly from a kind and two rows, and only whether its header box
        // starts ticked is checked. Field names count even with spaces around them, the seat kind
        // accepts its seat as one field, and a field name from another kind is not enough.
        const ListImportDialog dialog(kind, {{1, firstRow}, {2, {QStringLiteral("陳美玲")}}}, {},
                                      {});
        QCOMPARE(dialog.findChild<QCheckBox *>(QStringLiteral("chkHeader"))->isChecked(), header);
    }

    void barButtonsHaveTheirKeysInTheirTips_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("tip");
        QTest::newRow("存檔") << "bnSave"
                              << "存檔 (Ctrl+S)";
        QTest::newRow("預覽列印") << "btn1"
                                  << "預覽列印 (Ctrl+P)\n按右鍵設定上、左邊界";
        QTest::newRow("結束") << "btn2"
                              << "結束 (Ctrl+Q)";
        QTest::newRow("技術支援") << "btn3"
                                  << "技術支援 (F1)";
        QTest::newRow("匯入名單") << "btnImport"
                                  << "匯入名單 (Ctrl+O)";
    }

    void barButtonsHaveTheirKeysInTheirTips()
    {
        QFETCH(QString, button);
        QFETCH(QString, tip);
        // The window is built but never shown or started, so the tips must come from construction
        // alone.
        MainWindow window;
        QCOMPARE(window.findChild<QPushButton *>(button)->toolTip(), tip);
    }

    // The cells paint their own text, so they tell a screen reader what
    // they hold and which label they are, also after an edit. (That the
    // current cell is announced as it moves needs an active accessibility
    // backend, which the offscreen platform does not have.)
    void screenReadersHearTheCells()
    {
        Session session(1, {{QStringLiteral("姓名1.ini"), section(4, QStringLiteral("王小明"))}});
        QVERIFY(QTest::qWaitForWindowActive(&session.window));
        // The cell's accessible name is its text, and its description gives its label number.
        QAccessibleInterface *fourth =
            QAccessible::queryAccessibleInterface(session.grid()->cell(4));
        QCOMPARE(fourth->text(QAccessible::Name), QStringLiteral("王小明"));
        QCOMPARE(fourth->text(QAccessible::Description), QStringLiteral("第 4 個標籤"));

        session.goTo(4);
        DialogAnswer typed(session.editor,
                           [](QWidget *focus) { typeAndConfirm(focus, QStringLiteral("林")); });
        // After the typing on the grid, the editor's answer adds to the typed character, and the
        // same interface reports the new text.
        typeText(session.grid(), QStringLiteral("陳"));
        QTRY_VERIFY(typed.ran);
        QCOMPARE(session.lines(4), QStringList{QStringLiteral("陳林")});
        QCOMPARE(fourth->text(QAccessible::Name), QStringLiteral("陳林"));
    }
};

QTEST_MAIN(TestKeyboardEntry)
#include "tst_keyboardentry.moc"
