// The margin dialog: what it shows, what it stores, where it opens.
#include "printing/margindialog.h"

#include "composition/alignmentsheet.h"
#include "frontend/previewwindow.h"
#include "printrun/printrun.h"
#include "sheet/datafolder.h"
#include "tests/common/messagelog.h"
#include "tests/common/workdir.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A working folder of its own, with its sys.ini, written by this run.
struct InDir : WorkDir {
    // The folder each dialog is given; the tests expect what the dialog stores to turn up in this
    // directory's sys.ini, which they check through read().
    DataFolder folder;
    QString sysIni() const { return path(QStringLiteral("sys.ini")); }
    QByteArray read() const { return WorkDir::read(QStringLiteral("sys.ini")); }
    void write(const QByteArray &bytes) const { WorkDir::write(QStringLiteral("sys.ini"), bytes); }
};

// Finds the edit by its object name, so every test here depends on the dialog naming its fields
// TopMarginEd and LeftMarginEd.
QLineEdit *edit(MarginDialog &dialog, const char *name)
{
    return dialog.findChild<QLineEdit *>(QLatin1String(name));
}

} // namespace

class TestMarginDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the key lines stored under the section, then the text the top and left edits
    // must show; the empty row writes no sys.ini at all.
    void shows_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("left");
        // What prints: a value not above 0 shows the default the print run uses.
        QTest::newRow("nothing stored") << QByteArray() << "2"
                                        << "5";
        // The stored text is not shown as written: 2.50 comes back as the number 2.5.
        QTest::newRow("decimal") << QByteArray("TOPMARGIN=2.50\nLEFTMARGIN=6\n") << "2.5"
                                 << "6";
        // A comma is not taken as a decimal point, so 2,5 falls back to the left default of 5 just
        // like abc does for the top.
        QTest::newRow("not numbers") << QByteArray("TOPMARGIN=abc\nLEFTMARGIN=2,5\n") << "2"
                                     << "5";
        QTest::newRow("negative") << QByteArray("TOPMARGIN=-1\nLEFTMARGIN=\n") << "2"
                                  << "5";
        // Only the zero falls back: 0.4 is above 0 and shows as it is.
        QTest::newRow("zero") << QByteArray("TOPMARGIN=0\nLEFTMARGIN=0.4\n") << "2"
                              << "0.4";
    }

    // The row's bytes get a [標籤] header in front, so the stored keys land in the section the
    // dialog reads.
    void shows()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, top);
        QFETCH(QString, left);
        InDir dir;
        if (!stored.isEmpty())
            dir.write("[標籤]\n" + stored);
        MarginDialog dialog(dir.folder);
        dialog.prepare();
        QCOMPARE(edit(dialog, "TopMarginEd")->text(), top);
        QCOMPARE(edit(dialog, "LeftMarginEd")->text(), left);
        // Tab order: the left margin first.
        QWidget *next = edit(dialog, "LeftMarginEd")->nextInFocusChain();
        // Skips widgets that take no tab focus, so the check lands on the next stop a Tab press
        // would reach from the left edit.
        while (!(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        QCOMPARE(next, edit(dialog, "TopMarginEd"));
    }

    // Built with a folder and nothing else, so the dialog has no kind; the label must still spell
    // out which way larger numbers move each margin.
    void saysWhichWayTheNumbersMove()
    {
        DataFolder folder;
        MarginDialog dialog(folder);
        const QString direction =
            dialog.findChild<QLabel *>(QStringLiteral("DirectionLbl"))->text();
        QVERIFY(direction.contains(QStringLiteral("數字加大")));
        QVERIFY(direction.contains(QStringLiteral("往右（左邊界）")));
        QVERIFY(direction.contains(QStringLiteral("往下（上邊界）")));
        // Without a kind there is no alignment sheet to show.
        QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("TestSheetBtn"))->isHidden());
    }

    void alignmentSheetAtTheTypedMargins()
    {
        InDir dir;
        // The third argument gives the dialog kind 2, so the test-sheet button is present and the
        // sheet is composed for that kind.
        MarginDialog dialog(dir.folder, nullptr, 2);
        dialog.show();
        edit(dialog, "TopMarginEd")->setText(QStringLiteral("3"));
        edit(dialog, "LeftMarginEd")->setText(QStringLiteral("abc"));
        QList<ComposedPage> shown;
        bool opened = false;
        // Queued before the click so it runs from the event loop of the modal preview: it copies
        // the pages it shows and closes it with reject, which lets the click return.
        QTimer::singleShot(0, [&] {
            if (auto *preview = qobject_cast<PreviewWindow *>(QApplication::activeModalWidget())) {
                opened = true;
                shown = preview->pages();
                preview->reject();
            }
        });
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("TestSheetBtn")),
                          Qt::LeftButton);
        // Keeps the event loop turning until the timer has seen the preview, and fails after the
        // default wait if it never opened.
        QTRY_VERIFY(opened);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].paper.topMarginMm, 3.0);
        QCOMPARE(shown[0].paper.leftMarginMm, 5.0); // not a number: the default
        QCOMPARE(shown[0].labels.size(), 70);
        // The alignment sheet itself: its outlines, crosses, scales and figures.
        const PageMarks atTypedMargins =
            composeAlignmentSheet(*PrintRun::preparedTemplate(2, {3, 5}, {}, {}, {}))
                .pages.constFirst()
                .marks;
        // Guards the next comparison: two empty lists of lines would compare equal and prove
        // nothing.
        QVERIFY(!atTypedMargins.lines.isEmpty());
        QCOMPARE(shown[0].marks.lines, atTypedMargins.lines);
        // Only the number of figures is compared; their lines must match exactly.
        QCOMPARE(shown[0].marks.figures.size(), atTypedMargins.figures.size());
        // Nothing stored until OK.
        QVERIFY(dir.read().isEmpty());
    }

    // The existing [info] section stays as it was, [標籤] is added after it, and -1 is stored as
    // typed even though it would show as the default.
    void storesAsTyped()
    {
        InDir dir;
        dir.write("[info]\nMode=2\n");
        MarginDialog dialog(dir.folder);
        dialog.prepare();
        edit(dialog, "TopMarginEd")->setText(QStringLiteral("3"));
        edit(dialog, "LeftMarginEd")->setText(QStringLiteral("-1"));
        dialog.findChild<QPushButton *>(QStringLiteral("OkBtn"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dir.read(), QByteArray("[info]\nMode=2\n[標籤]\nTOPMARGIN=3\nLEFTMARGIN=-1\n"));
    }

    // Pressing BitBtn2 must reject the dialog, and the 9 typed into the top edit must never reach
    // the file.
    void cancelStoresNothing()
    {
        InDir dir;
        dir.write("[標籤]\nTOPMARGIN=3\n");
        MarginDialog dialog(dir.folder);
        dialog.prepare();
        edit(dialog, "TopMarginEd")->setText(QStringLiteral("9"));
        dialog.findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dir.read(), QByteArray("[標籤]\nTOPMARGIN=3\n"));
    }

    // A run that writes nothing keeps what 確定 stores for itself: sys.ini
    // stays byte for byte, and the run's prints and the dialog use the
    // margins typed.
    void readOnlyRunKeepsTheMarginsInMemory()
    {
        InDir dir;
        // CRLF line ends, so the comparison after OK also proves the file was not rewritten with
        // other line ends.
        const QByteArray stored = "[info]\r\nMode=2\r\n[標籤]\r\nTOPMARGIN=2\r\n";
        dir.write(stored);
        dir.folder.setReadOnly();
        MessageLog messages;
        {
            // Scoped so the dialog is destroyed before the checks: the margins it accepted must
            // outlive it, kept in the folder's settings.
            MarginDialog dialog(dir.folder);
            dialog.prepare();
            edit(dialog, "TopMarginEd")->setText(QStringLiteral("3.5"));
            edit(dialog, "LeftMarginEd")->setText(QStringLiteral("6"));
            dialog.findChild<QPushButton *>(QStringLiteral("OkBtn"))->click();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(dir.read(), stored);
        const PrintRun::Margins margins = PrintRun::readMargins(dir.folder.settings());
        QCOMPARE(margins.top, 3.5);
        QCOMPARE(margins.left, 6.0);
        // A new dialog on the same folder reads the kept 3.5 rather than the 2 still in the file.
        MarginDialog again(dir.folder);
        again.prepare();
        QCOMPARE(edit(again, "TopMarginEd")->text(), QStringLiteral("3.5"));
    }

    void refusedWriteIsShownAndDialogCloses()
    {
        InDir dir;
        dir.write("[標籤]\nTOPMARGIN=3\n");
        // Makes sys.ini read-only for its owner so the write on OK is refused.
        QFile::setPermissions(dir.sysIni(), QFile::ReadOwner);
        MessageLog messages;
        MarginDialog dialog(dir.folder);
        dialog.prepare();
        edit(dialog, "TopMarginEd")->setText(QStringLiteral("5"));
        dialog.findChild<QPushButton *>(QStringLiteral("OkBtn"))->click();
        // Restored before any comparison, because a failing QCOMPARE returns at once and would
        // leave the file unwritable for cleanup.
        QFile::setPermissions(dir.sysIni(), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown[0].text.startsWith(QStringLiteral("Unable to write to ")
                                                  + dir.sysIni()));
        // A refused write is reported through one message, yet the dialog still closes as accepted
        // and leaves the file unchanged.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dir.read(), QByteArray("[標籤]\nTOPMARGIN=3\n"));
    }

    // Screen 1280×1024, dialog 280×100. At cursor x 1200, 1200+280 passes 1280, so x becomes
    // 1280−280−10 = 990; at x 1000 the right edge lands exactly on 1280 and the cursor point is
    // kept, so the 10-pixel gap applies only once it is moved. The bottom works the same: 1000+100
    // passes 1024, giving 914.
    void placement_data()
    {
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("room to the right") << QPoint(100, 200) << QPoint(100, 200);
        QTest::newRow("near the right edge") << QPoint(1200, 50) << QPoint(1280 - 280 - 10, 50);
        QTest::newRow("exactly fits") << QPoint(1000, 50) << QPoint(1000, 50);
        QTest::newRow("near the bottom edge") << QPoint(10, 1000) << QPoint(10, 1024 - 100 - 10);
        QTest::newRow("bottom right corner")
            << QPoint(1270, 1020) << QPoint(1280 - 280 - 10, 1024 - 100 - 10);
    }

    void placement()
    {
        QFETCH(QPoint, cursor);
        QFETCH(QPoint, place);
        QCOMPARE(MarginEditing::placeAtCursor(cursor, QSize(280, 100), QRect(0, 0, 1280, 1024)),
                 place);
    }
};

QTEST_MAIN(TestMarginDialog)
#include "tst_margindialog.moc"
