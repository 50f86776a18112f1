// The main window: start-up, kind changes, paging, the page number field and
// zoom, each in a fresh working directory with prepared files.
#include "document/pagedocument.h"
#include "editing/labeldialog.h"
#include "frontend/usermessages.h"
#include "ini/iniutil.h"
#include "mainwindow/cellgrid.h"
#include "mainwindow/kindthumbnail.h"
#include "mainwindow/labelcell.h"
#include "mainwindow/labelediting.h"
#include "mainwindow/mainwindow.h"
#include "tests/common/big5fixture.h"
#include "tests/common/messagelog.h"
#include "tests/common/startedwindow.h"
#include "tests/common/workdir.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// Drives a real MainWindow against files prepared in a throwaway working directory, then checks
// the window's kind, page, cell lines, written files and raised messages. Most tests start through
// StartedWindow, which bundles a WorkDir, a MessageLog and a started window and can be seeded with
// a stored kind and page files. The other tests build those pieces by hand when they must link
// files, attach a LabelDialog editor or wait for window activation before start-up. MessageLog
// records each message in shown and supplies answer to questions, so tests can count messages and
// steer the exit question. Failed writes are forced by taking write permission away from the
// directory or from sys.ini. The metatype declaration lets UserMessages::Answer serve as a QTest
// data column.
Q_DECLARE_METATYPE(UserMessages::Answer)

namespace {

QByteArray pageWithName(int cell, const QByteArray &name)
{
    return "[" + QByteArray::number(cell) + "]\r\n0=" + name + "\r\n";
}

// Tests number cells from 1, as the (n - 1) arithmetic in zoomScalesCells shows, and lines from 0.
QString cellLine(const MainWindow &window, int cell, int line)
{
    return window.grid()->cell(cell)->line(line);
}

} // namespace

// Each private slot is one test, and a slot ending in _data supplies the rows for the test of the
// same name.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // StartedWindow::kind(3) stores kind 3 before start-up. The expectations pin which thumbnails
    // and panels that kind chooses or shows, and the label lbl14 repeats the stem.
    void startsInStoredKind()
    {
        StartedWindow s(
            {StartedWindow::kind(3), {QStringLiteral("座位1.ini"), pageWithName(1, "林志明")}});

        QCOMPARE(s.window.kind(), 3);
        QCOMPARE(s.window.kindStem(), QStringLiteral("座位"));
        QVERIFY(s.window.findChild<KindThumbnail *>(QStringLiteral("pnl6"))->isChosen());
        QVERIFY(!s.window.findChild<KindThumbnail *>(QStringLiteral("pnl4"))->isChosen());
        QVERIFY(s.window.findChild<QWidget *>(QStringLiteral("pnl9"))->isHidden());
        QVERIFY(!s.window.findChild<QWidget *>(QStringLiteral("pnl10"))->isHidden());
        QVERIFY(!s.window.findChild<QWidget *>(QStringLiteral("pnl8"))->isHidden());
        QCOMPARE(s.window.findChild<QLabel *>(QStringLiteral("lbl14"))->text(),
                 QStringLiteral("座位"));
        QCOMPARE(cellLine(s.window, 1, 0), QStringLiteral("林志明"));
        QCOMPARE(s.window.grid()->cell(1)->lines().size(), 4);
        QVERIFY(!s.window.loading());
        QVERIFY(s.messages.shown.isEmpty());
    }

    void firstStartIsKindOneWithoutMessage_data()
    {
        QTest::addColumn<QByteArray>("sysIni");
        QTest::newRow("no sys.ini") << QByteArray();
        QTest::newRow("no Mode") << QByteArray("[info]\r\n");
        QTest::newRow("Mode not a number") << QByteArray("[info]\r\nMode=two\r\n");
    }

    void firstStartIsKindOneWithoutMessage()
    {
        QFETCH(QByteArray, sysIni);
        WorkDir dir;
        MessageLog messages;
        if (!sysIni.isEmpty())
            dir.write(QStringLiteral("sys.ini"), sysIni);
        MainWindow window;
        window.startUp();
        // All three rows fall back to kind 1, stem 姓名, with no message. pnl10 is hidden here,
        // while startsInStoredKind expects it shown for kind 3.
        QCOMPARE(window.kind(), 1);
        QCOMPARE(window.kindStem(), QStringLiteral("姓名"));
        QVERIFY(!window.loading());
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(window.findChild<QWidget *>(QStringLiteral("pnl10"))->isHidden());
    }

    // A Mode outside the known kinds is taken as it stands. The stem is empty, so page 1 is read
    // from "1.ini": empty stem, page number, then ".ini".
    void modeOutsideKindsKeepsWindowAsItWas()
    {
        StartedWindow s(
            {StartedWindow::kind(7), {QStringLiteral("1.ini"), pageWithName(2, "無類")}});
        QCOMPARE(s.window.kind(), 7);
        QCOMPARE(s.window.kindStem(), QString());
        QCOMPARE(cellLine(s.window, 2, 0), QStringLiteral("無類"));
    }

    void kindChangeSavesOldPageBeforeLoadingNew()
    {
        WorkDir dir;
        MessageLog messages;
        // Kind 2 starts with stem 地址, so its page 4 is 地址4.ini, whose cell 1 holds 陳美玲.
        dir.write(QStringLiteral("sys.ini"), "[info]\r\nMode=2\r\n");
        dir.write(QStringLiteral("地址4.ini"), pageWithName(1, "陳美玲"));
        // Page 1 of kind 1 is the same file as page 4 of kind 2: it can only
        // show the edit below if the save came first.
        QVERIFY(QFile::link(dir.path(QStringLiteral("地址4.ini")),
                            dir.path(QStringLiteral("姓名1.ini"))));
        MainWindow window;
        window.startUp();
        // Setting the text and emitting editingFinished stands in for the user committing a typed
        // page number.
        auto *field = window.findChild<QLineEdit *>(QStringLiteral("edtpage"));
        field->setText(QStringLiteral("4"));
        Q_EMIT field->editingFinished();
        QCOMPARE(window.page(), 4);
        window.document()->edit({{3, {QStringLiteral("林志明")}}}, QString());

        // Expected order: save kind 2 page 4 to the linked file, reset to page 1, store Mode=1,
        // then load 姓名1.ini through the link. Cell 3 then shows the edit, and cell 1 still shows
        // the file's own name.
        window.chooseKind(1);
        QCOMPARE(window.kind(), 1);
        QCOMPARE(window.page(), 1);
        QCOMPARE(field->text(), QStringLiteral("1"));
        QCOMPARE(IniUtil::readString(QStringLiteral("sys.ini"), QStringLiteral("info"),
                                     QStringLiteral("Mode")),
                 QStringLiteral("1"));
        QCOMPARE(cellLine(window, 3, 0), QStringLiteral("林志明"));
        QCOMPARE(cellLine(window, 1, 0), QStringLiteral("陳美玲"));
        QVERIFY(messages.shown.isEmpty());
    }

    void sameKindReturnsToPageOne()
    {
        // Choosing the kind already shown still resets to page 1.
        StartedWindow s;
        s.window.nextPage();
        QCOMPARE(s.window.page(), 2);
        s.window.chooseKind(1);
        QCOMPARE(s.window.page(), 1);
        QVERIFY(!s.dir.exists(QStringLiteral("姓名2.ini"))); // it held nothing
    }

    // Typing stopped at cell 12 of kind 1; kind 2 starts at its first
    // sticker, and a folder that holds nothing gains no empty page file.
    void kindChangeStartsAtCellOneAndWritesNoEmptyPage()
    {
        StartedWindow s;
        // With five cells to a row, two Downs from cell 1 reach 11 and one Right reaches 12.
        QTest::keyClick(s.window.grid(), Qt::Key_Down);
        QTest::keyClick(s.window.grid(), Qt::Key_Down);
        QTest::keyClick(s.window.grid(), Qt::Key_Right);
        QCOMPARE(s.window.grid()->currentCell(), 12);

        // Clicking the kind thumbnail image img2 switches to kind 2.
        QTest::mouseClick(s.window.findChild<QLabel *>(QStringLiteral("img2")), Qt::LeftButton);
        QCOMPARE(s.window.kind(), 2);
        QCOMPARE(s.window.grid()->currentCell(), 1);
        // Neither the empty kind 1 page nor the fresh kind 2 page is written, so sys.ini is the
        // only file.
        QCOMPARE(QDir(s.dir.path(QString())).entryList(QDir::Files),
                 QStringList{QStringLiteral("sys.ini")});
        QVERIFY(s.messages.shown.isEmpty());
    }

    void nextPageSavesThePageLeft()
    {
        StartedWindow s;
        s.window.document()->edit({{70, {QStringLiteral("王小明")}}}, QString());
        s.window.nextPage();
        QCOMPARE(s.window.page(), 2);
        QVERIFY(s.dir.read(QStringLiteral("姓名1.ini")).contains("[70]\r\n0=王小明\r\n1=\r\n"));
        QVERIFY(!s.dir.exists(QStringLiteral("姓名2.ini")));
        QCOMPARE(cellLine(s.window, 70, 0), QString());
        // Going back reloads page 1 from its file, so cell 70 shows the saved name again.
        s.window.previousPage();
        QCOMPARE(s.window.page(), 1);
        QVERIFY(!s.dir.exists(QStringLiteral("姓名2.ini"))); // nothing to save there
        QCOMPARE(cellLine(s.window, 70, 0), QStringLiteral("王小明"));
    }

    void previousPageOnPageOneWritesNothing()
    {
        StartedWindow s;
        s.window.previousPage();
        QCOMPARE(s.window.page(), 1);
        // Not even sys.ini appears, so a previousPage that stays on page 1 touches no file.
        QVERIFY(QDir(s.dir.path(QString())).entryList(QDir::Files).isEmpty());
    }

    void failedSaveKeepsPageAndCells_data()
    {
        // Each row names one way of leaving page 2 while its save cannot succeed.
        QTest::addColumn<QString>("action");
        QTest::newRow("next page") << "up";
        QTest::newRow("previous page") << "down";
        QTest::newRow("kind change") << "kind";
        QTest::newRow("typed page") << "typed";
    }

    void failedSaveKeepsPageAndCells()
    {
        QFETCH(QString, action);
        StartedWindow s;
        // Page 2 is used so that previousPage has a page to go back to, and the edit makes page 2
        // worth saving.
        s.window.nextPage();
        s.window.document()->edit({{5, {QStringLiteral("未存")}}}, QString());
        const auto saved = QFile::permissions(s.dir.path(QString()));
        // Owner read and execute only: the directory can still be listed, but 姓名2.ini cannot be
        // created.
        QFile::setPermissions(s.dir.path(QString()), QFile::ReadOwner | QFile::ExeOwner);
        if (action == QLatin1String("up"))
            s.window.nextPage();
        else if (action == QLatin1String("down"))
            s.window.previousPage();
        else if (action == QLatin1String("kind"))
            s.window.chooseKind(2);
        else {
            auto *field = s.window.findChild<QLineEdit *>(QStringLiteral("edtpage"));
            field->setText(QStringLiteral("9"));
            Q_EMIT field->editingFinished();
            // The typed 9 is rejected along with the failed save, and the field shows 2 again.
            QCOMPARE(field->text(), QStringLiteral("2"));
        }
        QFile::setPermissions(s.dir.path(QString()), saved);

        // Every row must give exactly one write error naming the page file, and must leave page,
        // kind and the unsaved cell as they were.
        QCOMPARE(s.messages.shown.size(), 1);
        QVERIFY(s.messages.shown[0].text.startsWith(QStringLiteral("寫入錯誤")));
        QVERIFY(s.messages.shown[0].text.contains(QStringLiteral("姓名2.ini")));
        QCOMPARE(s.window.page(), 2);
        QCOMPARE(s.window.kind(), 1);
        QCOMPARE(cellLine(s.window, 5, 0), QStringLiteral("未存"));
    }

    void damagedFilesAreKeptAndToldOnce()
    {
        WorkDir dir;
        MessageLog messages;
        // big5 comes from big5fixture and encodes the text. The TOPMARGIN entry is checked at the
        // end to show readable settings survive the rewrite.
        QByteArray settings = big5(
            QStringLiteral("[info]\r\nMode=1\r\n[M1font1]\r\nfont=標楷體\r\ncolor=0\r\nsize=20\r\n"
                           "[標籤]\r\nTOPMARGIN=3\r\n"));
        settings.append('\xA4'); // a stray byte at the end
        const QByteArray page =
            big5(QStringLiteral("[1]\r\n0=陳美玲\r\n[70]\r\n0=林")).chopped(1); // cut short
        dir.write(QStringLiteral("sys.ini"), settings);
        dir.write(QStringLiteral("姓名1.ini"), page);
        MainWindow window;
        window.show();
        window.startUp();
        // The readable part of the cut page still loads.
        QCOMPARE(cellLine(window, 1, 0), QStringLiteral("陳美玲"));
        // Up then down saves page 1 on leaving it and reloads it on return, yet each damaged file
        // yields one copy and one message.
        QTest::mouseClick(window.findChild<QToolButton *>(QStringLiteral("btnup")), Qt::LeftButton);
        QTest::mouseClick(window.findChild<QToolButton *>(QStringLiteral("btndown")),
                          Qt::LeftButton);
        QCOMPARE(window.page(), 1);
        QCOMPARE(cellLine(window, 1, 0), QStringLiteral("陳美玲"));
        QCOMPARE(messages.shown.size(), 2); // once for each file, not once per save
        const QStringList pageCopies =
            QDir(dir.path(QString())).entryList({QStringLiteral("姓名1.ini.損毀備份-*")});
        const QStringList settingsCopies =
            QDir(dir.path(QString())).entryList({QStringLiteral("sys.ini.損毀備份-*")});
        QCOMPARE(pageCopies.size(), 1);
        QCOMPARE(settingsCopies.size(), 1);
        QCOMPARE(dir.read(pageCopies[0]), page);
        QCOMPARE(dir.read(settingsCopies[0]), settings);
        QVERIFY(messages.shown[0].text.contains(QStringLiteral("姓名1.ini"))
                && messages.shown[0].text.contains(pageCopies[0]));
        QVERIFY(messages.shown[1].text.contains(QStringLiteral("sys.ini"))
                && messages.shown[1].text.contains(settingsCopies[0]));
        QCOMPARE(IniUtil::readString(QStringLiteral("sys.ini"), QStringLiteral("標籤"),
                                     QStringLiteral("TOPMARGIN")),
                 QStringLiteral("3"));
    }

    // The kind change stores the kind after the page and styles; whichever
    // write first finds sys.ini damaged keeps its copy and says so once.
    void aKindChangeTellsOfTheDamagedSettingsCopy()
    {
        QByteArray settings = big5(QStringLiteral("[info]\r\nMode=1\r\n"));
        settings.append('\xA4'); // a stray byte at the end
        // StartedWindow also takes plain files, here a sys.ini with a stray trailing byte.
        StartedWindow s({{QStringLiteral("sys.ini"), settings}});
        QTest::mouseClick(s.window.findChild<KindThumbnail *>(QStringLiteral("pnl5")),
                          Qt::LeftButton);
        // The kind change still completes despite the damaged settings.
        QVERIFY(s.window.findChild<KindThumbnail *>(QStringLiteral("pnl5"))->isChosen());
        const QStringList copies =
            QDir(s.dir.path(QString())).entryList({QStringLiteral("sys.ini.損毀備份-*")});
        QCOMPARE(copies.size(), 1);
        QCOMPARE(s.dir.read(copies[0]), settings);
        QCOMPARE(s.messages.shown.size(), 1);
        QVERIFY(s.messages.shown[0].text.contains(QStringLiteral("sys.ini"))
                && s.messages.shown[0].text.contains(copies[0]));
    }

    void heldPageButtonStopsAtAFailedSave()
    {
        StartedWindow s;
        s.window.document()->edit({{1, {QStringLiteral("王小明")}}}, QString());
        const auto saved = QFile::permissions(s.dir.path(QString()));
        // Removing write permission makes the first save of page 1 fail.
        QFile::setPermissions(s.dir.path(QString()), QFile::ReadOwner | QFile::ExeOwner);
        auto *btnup = s.window.findChild<QToolButton *>(QStringLiteral("btnup"));
        QTest::mousePress(btnup, Qt::LeftButton);
        // The failed save lets the button go, which ends its repeats.
        QTRY_VERIFY_WITH_TIMEOUT(!btnup->isDown(), 5000);
        // The release is still sent to match the press.
        QTest::mouseRelease(btnup, Qt::LeftButton);
        QFile::setPermissions(s.dir.path(QString()), saved);
        // Only one message appears, so no repeat follows the failed save, and the page stays 1.
        QCOMPARE(s.messages.shown.size(), 1);
        QCOMPARE(s.window.page(), 1);
    }

    void heldPageButtonTurnsSeveralPages()
    {
        StartedWindow s;
        // The edit makes page 1 worth saving on the first turn.
        s.window.document()->edit({{1, {QStringLiteral("王小明")}}}, QString());
        auto *btnup = s.window.findChild<QToolButton *>(QStringLiteral("btnup"));
        QTest::mousePress(btnup, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(s.window.page() > 3,
                                 10000); // the 400 ms delay, then 100 ms repeats
        QTest::mouseRelease(btnup, Qt::LeftButton);
        QVERIFY(s.window.page() > 3);
        // Page 1 was saved once with its edit, while each page turned through afterwards was empty
        // and left no file.
        QVERIFY(s.dir.read(QStringLiteral("姓名1.ini")).contains("0=王小明"));
        for (int page = 2; page < s.window.page(); ++page) // empty, nothing to save
            QVERIFY(!s.dir.exists(QStringLiteral("姓名%1.ini").arg(page)));
        QVERIFY(s.messages.shown.isEmpty());
    }

    void failedModeWriteKeepsKind()
    {
        StartedWindow s({StartedWindow::kind(2)});
        s.window.document()->edit({{1, {QStringLiteral("王小明")}}}, QString());
        // Only sys.ini becomes read-only, so the page save succeeds and the Mode write fails.
        QFile::setPermissions(s.dir.path(QStringLiteral("sys.ini")), QFile::ReadOwner);
        s.window.chooseKind(3);
        QCOMPARE(s.messages.shown.size(), 1);
        QVERIFY(s.messages.shown[0].text.contains(QStringLiteral("sys.ini")));
        // A failed Mode write keeps kind 2 and its stem, and kind 3's page is never loaded or
        // written.
        QCOMPARE(s.window.kind(), 2);
        QCOMPARE(s.window.kindStem(), QStringLiteral("地址"));
        QVERIFY(s.dir.exists(QStringLiteral("地址1.ini"))); // the page was saved first
        QVERIFY(!s.dir.exists(QStringLiteral("座位1.ini")));
    }

    void typedPageNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("shown");
        // Only a number above zero that differs from the current page moves. Every other entry
        // keeps page 1 and puts 1 back in the field.
        QTest::newRow("valid") << "5" << 5 << "5";
        QTest::newRow("same page") << "1" << 1 << "1";
        QTest::newRow("empty") << "" << 1 << "1";
        QTest::newRow("zero") << "0" << 1 << "1";
        QTest::newRow("negative") << "-2" << 1 << "1";
        QTest::newRow("letters") << "x" << 1 << "1";
    }

    void typedPageNumber()
    {
        QFETCH(QString, typed);
        QFETCH(int, page);
        QFETCH(QString, shown);
        // 姓名5.ini gives page 5 a recognisable cell 1.
        StartedWindow s({{QStringLiteral("姓名5.ini"), pageWithName(1, "第五頁")}});
        // Cell 2 of page 1 is edited so the test can see whether page 1 was saved.
        s.window.document()->edit({{2, {QStringLiteral("第一頁")}}}, QString());
        auto *field = s.window.findChild<QLineEdit *>(QStringLiteral("edtpage"));
        field->setText(typed);
        Q_EMIT field->editingFinished();
        QCOMPARE(s.window.page(), page);
        QCOMPARE(field->text(), shown);
        if (page == 5) {
            // The shown cells went to the page they were loaded from.
            QVERIFY(s.dir.read(QStringLiteral("姓名1.ini")).contains("[2]\r\n0=第一頁"));
            QCOMPARE(cellLine(s.window, 1, 0), QStringLiteral("第五頁"));
        } else {
            // With no move there is no save, even for the same page typed again, and the edit
            // stays on screen unsaved.
            QVERIFY(!s.dir.exists(QStringLiteral("姓名1.ini")));
            QCOMPARE(cellLine(s.window, 2, 0), QStringLiteral("第一頁"));
        }
    }

    void typedPageThenArrowButton_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("page");
        // A typed 5 wins over the button's direction. Letters are ignored, and the button acts
        // from page 2, giving 3 or 1.
        QTest::newRow("next after a typed page") << "5"
                                                 << "btnup" << 5;
        QTest::newRow("previous after a typed page") << "5"
                                                     << "btndown" << 5;
        QTest::newRow("next after letters") << "x"
                                            << "btnup" << 3;
        QTest::newRow("previous after letters") << "x"
                                                << "btndown" << 1;
    }

    // The arrow buttons take no focus, so the field would never finish its
    // edit: the number typed before the click is the page the user wants.
    void typedPageThenArrowButton()
    {
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(int, page);
        WorkDir dir;
        MessageLog messages;
        dir.write(QStringLiteral("姓名5.ini"), pageWithName(1, "第五頁"));
        MainWindow window;
        window.show();
        // The window must be active for the field to take keyboard focus.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Starting on page 2 lets the letters rows move both ways.
        window.nextPage();
        auto *field = window.findChild<QLineEdit *>(QStringLiteral("edtpage"));
        field->setFocus();
        // Selecting all makes the typed keys replace the shown 2.
        field->selectAll();
        QTest::keyClicks(field, typed);
        QTest::mouseClick(window.findChild<QToolButton *>(button), Qt::LeftButton);
        QCOMPARE(window.page(), page);
        QCOMPARE(field->text(), QString::number(page));
        if (page == 5)
            QCOMPARE(cellLine(window, 1, 0), QStringLiteral("第五頁"));
        QVERIFY(messages.shown.isEmpty());
    }

    void confirmedDialogWithoutEditsIsNoChange_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("page");
        // Kind 2 cells hold four lines. The "empty cell" row stores only cell 1, so the dialog
        // opens on an empty cell 12.
        QTest::newRow("name") << 1 << QByteArray("[12]\r\n0=王小明\r\n");
        QTest::newRow("name, birth, address")
            << 2 << QByteArray("[12]\r\n0=王小明\r\n1=民國六十年\r\n2=台北市\r\n3=\r\n");
        QTest::newRow("empty cell") << 1 << QByteArray("[1]\r\n0=林志明\r\n");
    }

    void confirmedDialogWithoutEditsIsNoChange()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, page);
        WorkDir dir;
        MessageLog messages;
        dir.write(QStringLiteral("sys.ini"), "[info]\r\nMode=" + QByteArray::number(kind) + "\r\n");
        const QString pageFile =
            kind == 1 ? QStringLiteral("姓名1.ini") : QStringLiteral("地址1.ini");
        dir.write(pageFile, page);
        MainWindow window;
        // The dialog is parented to the window and set as its editor, so cellClicked opens it.
        LabelDialog editor(&window);
        window.setEditor(&editor);
        window.show();
        window.startUp();
        const QStringList before = window.grid()->cell(12)->lines();
        bool ran = false;
        // A zero-delay timer fires only once an event loop runs. ran being true after cellClicked
        // returns shows the dialog ran its loop and was closed by this click.
        QTimer::singleShot(0, &editor, [&] {
            ran = true;
            editor.findChild<QPushButton *>(QStringLiteral("btnsvae"))->click();
        });
        window.cellClicked(12);
        QVERIFY(ran);
        // Confirming without edits must leave nothing unsaved. exitProgram then closes without a
        // question, and the file keeps its exact bytes.
        QVERIFY(!window.hasUnsavedChanges());
        QCOMPARE(window.grid()->cell(12)->lines(), before);
        window.exitProgram();
        QVERIFY(!window.isVisible());
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(dir.read(pageFile), page);
    }

    void editingACellThroughTheDialog_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("line0");
        QTest::addColumn<bool>("changed");
        // Saving stores the new name. Cancelling keeps the loaded name and leaves nothing unsaved.
        QTest::newRow("save") << "btnsvae"
                              << "林志明" << true;
        QTest::newRow("cancel") << "btncal"
                                << "王小明" << false;
    }

    void editingACellThroughTheDialog()
    {
        QFETCH(QString, button);
        QFETCH(QString, line0);
        QFETCH(bool, changed);
        WorkDir dir;
        MessageLog messages;
        dir.write(QStringLiteral("姓名1.ini"), pageWithName(12, "王小明"));
        MainWindow window;
        LabelDialog editor(&window);
        window.setEditor(&editor);
        window.startUp();
        // Kind 1 opens the dialog on page 0, while kind 3 opens it on page 2 in
        // seatCellShowsStoredSeatFirst.
        QCOMPARE(editor.activePage(), 0);
        bool ran = false;
        QTimer::singleShot(0, &editor, [&] {
            ran = true;
            auto *name = editor.findChild<QLineEdit *>(QStringLiteral("edtname"));
            // The dialog is filled from the clicked cell before the user types.
            QCOMPARE(name->text(), QStringLiteral("王小明"));
            name->setText(QStringLiteral("林志明"));
            editor.findChild<QPushButton *>(button)->click();
        });
        window.cellClicked(12);
        QVERIFY(ran);
        QCOMPARE(cellLine(window, 12, 0), line0);
        // A loaded cell reports four lines, while a cell stored from the dialog reports one.
        QCOMPARE(window.grid()->cell(12)->lines().size(), changed ? 1 : 4);
        QCOMPARE(window.hasUnsavedChanges(), changed);
    }

    void birthDigitsTypedAreStoredWrittenOut()
    {
        WorkDir dir;
        MessageLog messages;
        dir.write(QStringLiteral("sys.ini"), "[info]\r\nMode=2\r\n");
        dir.write(QStringLiteral("地址1.ini"), pageWithName(7, "陳美玲"));
        MainWindow window;
        LabelDialog editor(&window);
        window.setEditor(&editor);
        window.startUp();
        bool ran = false;
        QTimer::singleShot(0, &editor, [&] {
            ran = true;
            auto *birth = editor.findChild<QLineEdit *>(QStringLiteral("edt2"));
            QTest::keyClicks(birth, QStringLiteral("60/3/5 8"));
            QTest::mouseClick(editor.findChild<QPushButton *>(QStringLiteral("btnsvae")),
                              Qt::LeftButton);
        });
        window.cellClicked(7);
        QVERIFY(ran);
        QCOMPARE(cellLine(window, 7, 0), QStringLiteral("陳美玲"));
        QCOMPARE(cellLine(window, 7, 1), QStringLiteral("民國六十年三月五日辰時"));
    }

    void seatCellShowsStoredSeatFirst()
    {
        WorkDir dir;
        MessageLog messages;
        dir.write(QStringLiteral("sys.ini"), "[info]\r\nMode=3\r\n");
        dir.write(QStringLiteral("座位1.ini"),
                  "[1]\r\n0=林志明\r\n1=A區3排12號\r\n[2]\r\n0=王\r\n");
        MainWindow window;
        LabelDialog editor(&window);
        window.setEditor(&editor);
        window.startUp();
        // Kind 3 opens the dialog on page 2.
        QCOMPARE(editor.activePage(), 2);
        // LabelEditing is driven directly, so show and store run without opening the dialog.
        LabelEditing editing(*window.document(), editor, &window);
        editing.show(1);
        QCOMPARE(messages.shown.size(), 1);
        // The stored seat text is shown as a message, and its parts fill the fields: "A區3排12號"
        // gives zone A, row 3, number 12.
        QCOMPARE(messages.shown[0].text, QStringLiteral("A區3排12號"));
        LabelFields expected;
        expected.name = QStringLiteral("林志明");
        expected.zone = QStringLiteral("A");
        expected.row = QStringLiteral("3");
        expected.number = QStringLiteral("12");
        QVERIFY(editor.fields(3) == expected);
        editing.show(2); // no seat: no message, fields emptied
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(editor.fields(3).zone, QString());
        editing.store(2);
        // Storing with empty seat fields gives the name followed by "0號".
        QCOMPARE(window.grid()->cell(2)->lines(),
                 (QStringList{QStringLiteral("王"), QStringLiteral("0號")}));
    }

    void exitQuestion_data()
    {
        QTest::addColumn<UserMessages::Answer>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        // Yes saves and closes, No closes without saving, and Cancel keeps the window open and
        // saves nothing.
        QTest::newRow("是") << UserMessages::Answer::Yes << true << true;
        QTest::newRow("否") << UserMessages::Answer::No << true << false;
        QTest::newRow("取消") << UserMessages::Answer::Cancel << false << false;
    }

    void exitQuestion()
    {
        QFETCH(UserMessages::Answer, answer);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        WorkDir dir;
        MessageLog messages;
        MainWindow window;
        LabelDialog editor(&window);
        window.setEditor(&editor);
        window.show();
        window.startUp();
        LabelFields fields;
        fields.name = QStringLiteral("陳美玲");
        // Filling page 1 fields and storing them to cell 3 creates an unsaved change without
        // running the dialog.
        editor.setFields(1, fields);
        LabelEditing(*window.document(), editor, &window).store(3);
        // MessageLog returns this answer to the exit question.
        messages.answer = answer;
        window.exitProgram();
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].text, QStringLiteral("是否存檔?"));
        QCOMPARE(window.isVisible(), !closed);
        QCOMPARE(dir.read(QStringLiteral("姓名1.ini")).contains("0=陳美玲"), saved);
    }

    void exitWithoutChangesAsksNothing()
    {
        StartedWindow s;
        s.window.exitProgram();
        QVERIFY(!s.window.isVisible());
        QVERIFY(s.messages.shown.isEmpty());
        // With no change there is no question and no page file.
        QVERIFY(!s.dir.exists(QStringLiteral("姓名1.ini")));
    }

    void exitSaveFailureStaysOpen()
    {
        WorkDir dir;
        MessageLog messages;
        MainWindow window;
        LabelDialog editor(&window);
        window.setEditor(&editor);
        window.show();
        window.startUp();
        LabelFields typed;
        typed.name = QStringLiteral("林志明");
        editor.setFields(1, typed);
        LabelEditing(*window.document(), editor, &window).store(3);
        QVERIFY(window.hasUnsavedChanges());
        messages.answer = UserMessages::Answer::Yes;
        const auto saved = QFile::permissions(dir.path(QString()));
        // Write permission is removed only after the change is made, so only the save at exit
        // fails.
        QFile::setPermissions(dir.path(QString()), QFile::ReadOwner | QFile::ExeOwner);
        window.exitProgram();
        QFile::setPermissions(dir.path(QString()), saved);
        QCOMPARE(messages.shown.size(), 2); // the question, then the write error
        // A failed save at exit keeps the window open.
        QVERIFY(window.isVisible());
    }

    void zoomScalesCells()
    {
        WorkDir dir;
        MainWindow window;
        // After one zoomOut each cell is 135 by 45 in a five-column grid. For n = 7: ((6 % 5) *
        // 135, (6 / 5) * 45) = (135, 45). For n = 70 the cell is at (540, 585).
        window.zoomOut();
        for (int n : {1, 7, 70}) {
            const QRect expected(((n - 1) % 5) * 135, ((n - 1) / 5) * 45, 135, 45);
            QCOMPARE(window.grid()->cell(n)->geometry(), expected);
        }
        QCOMPARE(window.grid()->cell(1)->font().pointSize(), 5);
        window.zoomOut();
        // After a second zoomOut the widths alternate 122, 121, 122, 121, 122, so each column ends
        // exactly where the next begins.
        const int edges[] = {0, 122, 243, 365, 486, 608};
        for (int column = 0; column < 5; ++column) {
            const QRect cell = window.grid()->cell(column + 1)->geometry();
            QCOMPARE(cell.left(), edges[column]);
            QCOMPARE(cell.left() + cell.width(), edges[column + 1]);
        }
        QCOMPARE(window.grid()->size(), QSize(611, 572));
    }
};

// QTEST_MAIN supplies main, creating the application and running every test slot. The moc include
// is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
