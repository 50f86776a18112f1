// The print run from the main window: the record feed over the cells, the
// preview button and its right-button margin dialog, and a PDF exported
// from the preview checked against the label grid.
#include "composition/labelfonts.h"
#include "document/pagedocument.h"
#include "frontend/filedialogs.h"
#include "frontend/previewwindow.h"
#include "frontend/sizespinbox.h"
#include "frontend/usermessages.h"
#include "mainwindow/cellgrid.h"
#include "mainwindow/labelcell.h"
#include "mainwindow/mainwindow.h"
#include "printing/margindialog.h"
#include "tests/common/messagelog.h"
#include "tests/common/pdfwords.h"
#include "tests/common/seamguards.h"
#include "tests/common/workdir.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace {

// Runs `action` on the modal window that `trigger` opens; returns the class
// name of that window, or an empty text when none opened.
QString onModal(const std::function<void()> &trigger, const std::function<void(QWidget *)> &action)
{
    // Stays empty when no modal widget is active at the moment the queued call runs, which is how
    // callers detect that nothing opened.
    QString opened;
    // The zero-delay call is queued before trigger() runs. If trigger() opens a modal window, the
    // call runs inside that window's own event loop, so action() sees the window while it is up.
    // Otherwise it runs during processEvents() below and finds no modal widget.
    QTimer::singleShot(0, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened = QString::fromLatin1(modal->metaObject()->className());
            action(modal);
        }
    });
    trigger();
    // Lets the queued call run when trigger() returned without entering a modal loop. It then
    // reads `opened` and `action` while these locals still exist.
    QCoreApplication::processEvents();
    return opened;
}

QString kindTwoName(int cell)
{
    // Pads the cell number to two digits with zeros, so cell 7 gives 王07 and cell 70 gives 王70.
    // Each cell gets a distinct word that the PDF check can find by exact text.
    return QStringLiteral("王%1").arg(cell, 2, 10, QLatin1Char('0'));
}

void fillKindTwoPage(MainWindow &window)
{
    // Puts three texts into every cell from 1 to CellCount, one edit call per cell. Each passes an
    // empty second argument.
    for (int n = 1; n <= SheetPage::CellCount; ++n)
        window.document()->edit(
            {{n, {kindTwoName(n), QStringLiteral("生%1").arg(n), QStringLiteral("址%1").arg(n)}}},
            QString());
}

} // namespace

class TestMainWindowPrint : public QObject
{
    Q_OBJECT

    QList<UserMessages::Shown> m_shown;
    // Adds up what aProgressDialogLives() reports at each message. cleanup() requires the total to
    // stay zero.
    int m_shownUnderProgress = 0;

private Q_SLOTS:
    void initTestCase()
    {
        LabelFonts::installKaiSubstitution();
        // Each message is recorded and answered Ok on the spot, so no test blocks waiting on a
        // message box. Tests then check count, kind and text from m_shown.
        UserMessages::setAnswerer([this](const UserMessages::Shown &message) {
            m_shown.append(message);
            m_shownUnderProgress += aProgressDialogLives();
            return UserMessages::Answer::Ok;
        });
    }
    // Clears the answerer once every test has run.
    void cleanupTestCase() { UserMessages::setAnswerer({}); }
    void init()
    {
        // Runs before every test function and every data row, so counts never carry over.
        m_shown.clear();
        m_shownUnderProgress = 0;
    }
    // A message never waits under a progress dialog that may still show.
    void cleanup() { QCOMPARE(m_shownUnderProgress, 0); }

    void previewShowsTheCellsAndStylesOfNow()
    {
        WorkDir dir;
        // Mode=2 is the setting the comments below call kind 2.
        dir.write(QStringLiteral("sys.ini"), "[info]\r\nMode=2\r\n");
        MainWindow window;
        window.startUp();
        window.document()->edit(
            {{1, {QStringLiteral("林志明"), QStringLiteral("甲市乙區丁路8號")}}}, QString());
        const QByteArray settings = dir.read(QStringLiteral("sys.ini"));
        QList<ComposedPage> pages;
        // Copies the composed pages and checks title and zoom while the preview is open. reject()
        // then ends its modal loop so onModal returns.
        const auto keepPages = [&](QWidget *modal) {
            auto *preview = qobject_cast<PreviewWindow *>(modal);
            pages = preview->pages();
            QCOMPARE(preview->windowTitle(), QStringLiteral("預覽"));
            QCOMPARE(preview->zoomFactor(), 1.0);
            preview->reject();
        };
        QCOMPARE(onModal([&] { window.preview(); }, keepPages), QStringLiteral("PreviewWindow"));
        QCOMPARE(pages.size(), 1);
        // The sheet has 70 labels in all, one for every cell, whether filled or not.
        QCOMPARE(pages[0].labels.size(), 70);
        const PlacedLabel &first = pages[0].labels[0];
        // The address typed without birth data prints in the n2 box.
        for (const ComposedTextBox &box : first.boxes) {
            if (box.name == QLatin1String("Memo2"))
                QCOMPARE(box.text, QStringLiteral("甲市乙區丁路8號"));
            if (box.name == QLatin1String("Memo3"))
                QCOMPARE(box.text, QString());
            if (box.name == QLatin1String("Memo1"))
                QCOMPARE(box.font.pointSize, 12); // kind 2's initial name size
        }
        // Index 69 is cell 70, which was never edited.
        QCOMPARE(pages[0].labels[69].boxes[0].text, QString()); // an empty cell is an empty label

        // A size changed after that run is used by the next, unsaved cells too.
        window.findChild<SizeSpinBox *>(QStringLiteral("spinSize"))->setValue(14);
        // Edited after the size change and never saved, so the second preview must compose both
        // the new size and the unsaved text.
        window.document()->edit({{1, {QStringLiteral("未存的名字")}}}, QString());
        onModal([&] { window.preview(); }, keepPages);
        QCOMPARE(pages[0].labels[0].boxes[0].font.pointSize, 14);
        QCOMPARE(pages[0].labels[0].boxes[0].text, QStringLiteral("未存的名字"));
        // 地址N.ini is the page file under Mode=2, as the next test's files show. Page 1's file must
        // still be absent after two previews.
        QVERIFY(!dir.exists(QStringLiteral("地址1.ini"))); // printing saves nothing
        QVERIFY(m_shown.isEmpty());
    }

    // 可列印頁數 typed as a user does: the run covers pages 1..4, the shown
    // page with its unsaved edits, the others from their files, the empty
    // one named in the status line.
    void manyPagesInOneRun()
    {
        WorkDir dir;
        dir.write(QStringLiteral("sys.ini"), "[info]\r\nMode=2\r\n");
        // Page 2 has a name in cell 1 and page 4 has one in cell 70. Page 3 has no file, so the
        // run over pages 1 to 4 should give three sheets.
        dir.write(QStringLiteral("地址2.ini"), "[1]\r\n0=第二頁的名字\r\n");
        dir.write(QStringLiteral("地址4.ini"), "[70]\r\n0=第四頁的名字\r\n");
        MainWindow window;
        window.show();
        window.startUp();
        window.document()->edit({{1, {QStringLiteral("未存的名字")}}}, QString());
        auto *count = window.findChild<QLineEdit *>(QStringLiteral("edt6"));
        // Selecting first makes the typed 4 replace whatever the field held.
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("4"));
        QTest::keyClick(count, Qt::Key_Return);
        QCOMPARE(count->text(), QStringLiteral("4"));

        QList<ComposedPage> sheets;
        QString status;
        QCOMPARE(onModal([&] { window.preview(); },
                         [&](QWidget *modal) {
                             auto *preview = qobject_cast<PreviewWindow *>(modal);
                             sheets = preview->pages();
                             status = preview->statusText();
                             preview->reject();
                         }),
                 QStringLiteral("PreviewWindow"));
        // There are three sheets for four pages because the empty page 3 produces none. Sheet 2
        // therefore holds page 4.
        QCOMPARE(sheets.size(), 3);
        QCOMPARE(sheets[0].labels[0].boxes[0].text, QStringLiteral("未存的名字"));
        QCOMPARE(sheets[1].labels[0].boxes[0].text, QStringLiteral("第二頁的名字"));
        QCOMPARE(sheets[2].labels[69].boxes[0].text, QStringLiteral("第四頁的名字"));
        // The status line names the page range, the sheet count and the page skipped.
        QCOMPARE(status, QStringLiteral("第 1–4 頁，共 3 張，第 3 頁無資料"));
        QVERIFY(!dir.exists(QStringLiteral("地址1.ini"))); // printing saves nothing
        QVERIFY(m_shown.isEmpty());
    }

    // The bottom buttons take no focus, so the field is never left before
    // 預覽列印 is clicked: the run counts what the field holds, Enter or not.
    void pageCountCountsAsTypedWithoutEnter()
    {
        WorkDir dir;
        // No sys.ini is written here, and these pages are read from 姓名N.ini files.
        dir.write(QStringLiteral("姓名1.ini"), "[1]\r\n0=第一頁\r\n");
        dir.write(QStringLiteral("姓名2.ini"), "[1]\r\n0=第二頁\r\n");
        MainWindow window;
        window.show();
        window.startUp();
        auto *count = window.findChild<QLineEdit *>(QStringLiteral("edt6"));
        // A mouse click gives the field focus the way a user would. The test relies on focus never
        // leaving it afterwards.
        QTest::mouseClick(count, Qt::LeftButton);
        count->selectAll();
        // No Return follows, so the field's value is never committed by Enter before the button is
        // clicked.
        QTest::keyClicks(count, QStringLiteral("2"));
        auto *previewButton = window.findChild<QPushButton *>(QStringLiteral("btn1"));

        QList<ComposedPage> sheets;
        onModal([&] { QTest::mouseClick(previewButton, Qt::LeftButton); },
                [&](QWidget *modal) {
                    sheets = qobject_cast<PreviewWindow *>(modal)->pages();
                    modal->close();
                });
        // Two sheets show that the typed 2 was counted, not the field's earlier value.
        QCOMPARE(sheets.size(), 2);
        QCOMPARE(sheets[1].labels[0].boxes[0].text, QStringLiteral("第二頁"));
    }

    void pageCountShowsGroupedWholeNumbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Each row gives typed text and the text shown after Return. Five typed nines end as
        // 9,999. A lone space reads as 0. Full-width digits come out as plain ones.
        QTest::newRow("grouped") << "1200"
                                 << "1,200";
        QTest::newRow("largest") << "99999"
                                 << "9,999";
        QTest::newRow("zero") << "0"
                              << "0";
        QTest::newRow("emptied") << " "
                                 << "0";
        QTest::newRow("full-width") << "１２"
                                    << "12";
    }

    void pageCountShowsGroupedWholeNumbers()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        WorkDir dir;
        MainWindow window;
        window.show();
        window.startUp();
        auto *count = window.findChild<QLineEdit *>(QStringLiteral("edt6"));
        count->setFocus();
        count->selectAll();
        // Deleting the selection empties the field, so only the row's input remains.
        QTest::keyClick(count, Qt::Key_Delete);
        // Only the first character is tested. Plain digits and the space go in as key clicks, and
        // full-width text goes in as an input-method commit.
        if (typed.front() < u'\x80') {
            QTest::keyClicks(count, typed);
        } else { // as a Chinese input method hands it over
            QInputMethodEvent committed;
            committed.setCommitString(typed);
            QApplication::sendEvent(count, &committed);
        }
        // Return commits the text, and the field then shows its formatted form.
        QTest::keyClick(count, Qt::Key_Return);
        QCOMPARE(count->text(), shown);
    }

    void marginsLeavingNoRoomAreReported()
    {
        WorkDir dir;
        // A 280 mm top margin under Mode=1 leaves no room for a label. The preview must not open,
        // and the one message must name the value.
        dir.write(QStringLiteral("sys.ini"), "[info]\r\nMode=1\r\n[標籤]\r\nTOPMARGIN=280\r\n");
        MainWindow window;
        window.startUp();
        // An empty class name means no modal window opened.
        QCOMPARE(onModal([&] { window.preview(); }, [](QWidget *modal) { modal->close(); }),
                 QString());
        QCOMPARE(m_shown.size(), 1);
        QVERIFY(m_shown[0].text.contains(QStringLiteral("280")));
    }

    // A run of several pages that hold no label opens no preview.
    void aRunWithoutLabelsSaysSoAndOpensNothing()
    {
        WorkDir dir;
        // No page files are written, so pages 1 to 3 are all empty.
        dir.write(QStringLiteral("sys.ini"), "[info]\r\nMode=1\r\n");
        MainWindow window;
        window.show();
        window.startUp();
        auto *count = window.findChild<QLineEdit *>(QStringLiteral("edt6"));
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("3"));
        QTest::keyClick(count, Qt::Key_Return);
        // Nothing opens; the only sign is the single message checked below.
        QCOMPARE(onModal([&] { window.preview(); }, [](QWidget *modal) { modal->close(); }),
                 QString());
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown[0].text, QStringLiteral("第 1–3 頁都沒有資料，沒有可以列印的標籤。"));
    }

    void rightButtonOpensTheMarginDialogOnly()
    {
        WorkDir dir;
        MainWindow window;
        window.show();
        window.startUp();
        auto *btn1 = window.findChild<QPushButton *>(QStringLiteral("btn1"));
        // close() ends each modal's loop so onModal returns.
        const auto cancel = [](QWidget *modal) { modal->close(); };
        // The right button opens the margin dialog instead of the preview.
        QCOMPARE(onModal([&] { QTest::mouseClick(btn1, Qt::RightButton); }, cancel),
                 QStringLiteral("MarginDialog"));
        QCOMPARE(onModal([&] { QTest::mouseClick(btn1, Qt::LeftButton); }, cancel),
                 QStringLiteral("PreviewWindow"));
        // Calling the release handler directly with the left button opens nothing, so the
        // left-button preview comes from the click itself.
        QCOMPARE(onModal([&] { window.previewButtonReleased(Qt::LeftButton); }, cancel), QString());
    }

    void adjustingMarginsInThePreviewComposesAgain()
    {
        WorkDir dir;
        dir.write(QStringLiteral("sys.ini"), "[info]\r\nMode=2\r\n");
        MainWindow window;
        window.startUp();
        // Only cell 70 is filled, which puts the single label on the last row.
        window.document()->edit({{70, {QStringLiteral("林志明")}}}, QString());
        int sheetsBefore = 0;
        int sheetsAfter = 0;
        double topAfter = 0;
        bool alignmentAfter = false;
        const auto adjust = [&](QWidget *modal) {
            auto *preview = qobject_cast<PreviewWindow *>(modal);
            // Read before adjusting: one sheet while the last row still fits.
            sheetsBefore = preview->pageCount();
            // 調整邊界: a top margin of 3.41 mm pushes the last row over.
            onModal([&] { preview->adjustMargins(); },
                    [](QWidget *dialog) {
                        // This onModal is nested. Its queued call runs inside the margin dialog's
                        // loop, which itself runs inside the preview's loop.
                        dialog->findChild<QLineEdit *>(QStringLiteral("TopMarginEd"))
                            ->setText(QStringLiteral("3.41"));
                        dialog->findChild<QPushButton *>(QStringLiteral("OkBtn"))->click();
                    });
            // After OK the preview composes again. The larger top margin pushes the last row onto
            // a second sheet, giving 2.
            sheetsAfter = preview->pageCount();
            topAfter = preview->pages().first().paper.topMarginMm;
            // The alignment sheet keeps the new 3.41 mm margin and holds 65 labels, one row of
            // five fewer than 70.
            preview->showAlignmentSheet(true);
            alignmentAfter = preview->pages().first().paper.topMarginMm == 3.41
                && preview->pages().first().labels.size() == 65;
            preview->reject();
        };
        QCOMPARE(onModal([&] { window.preview(); }, adjust), QStringLiteral("PreviewWindow"));
        QCOMPARE(sheetsBefore, 1);
        QCOMPARE(sheetsAfter, 2);
        QCOMPARE(topAfter, 3.41);
        QVERIFY(alignmentAfter);
        // The margin dialog writes its value to sys.ini, unlike printing, which saves nothing.
        QVERIFY(dir.read(QStringLiteral("sys.ini")).contains("TOPMARGIN=3.41"));
    }

    void exportedPdfHasTheLabelsOnTheGrid()
    {
        // Fails outright rather than skipping, so a missing pdftotext cannot hide this check.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QFAIL("pdftotext is missing: scripts/setup.sh installs poppler-utils");
        WorkDir dir;
        dir.write(QStringLiteral("sys.ini"), "[info]\r\nMode=2\r\n");
        MainWindow window;
        window.show();
        window.startUp();
        fillKindTwoPage(window);

        // Top 3 and left 6 mm through the margin dialog.
        onModal([&] { window.previewButtonReleased(Qt::RightButton); },
                [](QWidget *modal) {
                    // The dialog is opened through the right-button release handler and sets top 3
                    // mm and left 6 mm. The centre formula below assumes these values.
                    modal->findChild<QLineEdit *>(QStringLiteral("TopMarginEd"))
                        ->setText(QStringLiteral("3"));
                    modal->findChild<QLineEdit *>(QStringLiteral("LeftMarginEd"))
                        ->setText(QStringLiteral("6"));
                    modal->findChild<QPushButton *>(QStringLiteral("OkBtn"))->click();
                });
        const QString pdf = dir.path(QStringLiteral("標籤.pdf"));
        // The save request is answered with the PDF path inside the work folder.
        const FileDialogAnswer answer([&](const FileDialogs::SaveRequest &) { return pdf; });
        onModal(
            [&] {
                QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("btn1")),
                                  Qt::LeftButton);
            },
            [](QWidget *modal) {
                auto *preview = qobject_cast<PreviewWindow *>(modal);
                // Exports, then rejects so the preview's loop ends.
                preview->exportPdf();
                preview->reject();
            });
        // Only the word of where the file went.
        QCOMPARE(m_shown.size(), 1);
        // The only message is an Information one ending in the file's native path.
        QCOMPARE(m_shown[0].kind, UserMessages::Kind::Information);
        QVERIFY(m_shown[0].text.endsWith(QDir::toNativeSeparators(pdf)));

        // The word boxes are compared against millimetre positions below.
        const QList<PdfWord> words = pdfWords(pdf);
        int checked = 0;
        for (int n = 1; n <= SheetPage::CellCount; ++n) {
            // Cells run five to a row. For example, n = 12 gives row 2 and column 1. Its centre is
            // at x = 6 + 40.2 + 0.38 + 18.635 = 65.215 and y = 3 + 41.8 + 2.85 + 3.85 = 51.5.
            const int row = (n - 1) / 5;
            const int column = (n - 1) % 5;
            // The name box: 0.38 mm in and 2.85 mm down in its label, 37.27 x 7.70 mm.
            const QPointF centre(6 + column * 40.2 + 0.38 + 37.27 / 2,
                                 3 + row * 20.9 + 2.85 + 7.70 / 2);
            for (const PdfWord &word : words) {
                if (word.text != kindTwoName(n))
                    continue;
                // A word's centre may be off by 0.3 horizontally and by 1.0 vertically.
                QVERIFY2(qAbs(word.box.center().x() - centre.x()) < 0.3, qPrintable(word.text));
                QVERIFY2(qAbs(word.box.center().y() - centre.y()) < 1.0, qPrintable(word.text));
                ++checked;
            }
        }
        // Every matching word is counted, so a missing or doubled name changes the total.
        QCOMPARE(checked, SheetPage::CellCount);
    }
};

// QTEST_MAIN provides the application object that widget tests need.
QTEST_MAIN(TestMainWindowPrint)
#include "tst_mainwindowprint.moc"
