// Cells whose text printing would cut: the grid marks them, the preview
// counts them per sheet, and "自動縮小" prints them smaller, stored per kind.
#include "composition/labelfonts.h"
#include "editing/labeldialog.h"
#include "editing/stylepanel.h"
#include "frontend/previewwindow.h"
#include "frontend/sizespinbox.h"
#include "frontend/usermessages.h"
#include "ini/iniutil.h"
#include "mainwindow/cellgrid.h"
#include "mainwindow/cutmark.h"
#include "mainwindow/labelcell.h"
#include "mainwindow/labelediting.h"
#include "mainwindow/mainwindow.h"
#include "sheet/labelfields.h"
#include "tests/common/workdir.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

namespace {

// The address that overflows kind 2's address box at the sizes below. The edit test stores it
// again to bring cell 7's mark back, and the first-time test checks that it prints whole once
// shrunk.
const QByteArray LongAddress = "台北市中正區重慶南路一段一二二號之三之四";

// Cell 7 of page 1 holding an address too long for kind 2's initial
// sizes, cell 1 a short one.
void writeKind2Cells(const WorkDir &dir)
{
    // Each section is a cell number, and keys 0, 1 and 2 are that cell's three lines. The 地址
    // prefix of the file name picks the kind and the 1 the page, as the 地址2.ini page-2 hit in
    // tst_findbox shows.
    dir.write(QStringLiteral("地址1.ini"),
              "[1]\r\n0=陳美玲\r\n1=民國60年1月2日\r\n2=台北市\r\n"
              "[7]\r\n0=林志明\r\n1=民國61年3月4日\r\n2="
                  + LongAddress + "\r\n");
}

// That page, with kinds 1 and 2 used before at their initial sizes and
// "自動縮小" never turned on.
void writeKind2Page(const WorkDir &dir)
{
    // Mode=2 makes kind 2 the shown kind at start-up. Having M2font sections is what separates
    // this page from the first-time test, which writes only [info] and starts with the box
    // checked; no section here has an autoshrink key.
    dir.write(QStringLiteral("sys.ini"),
              "[info]\r\nMode=2\r\n"
              "[M1font1]\r\nfont=標楷體\r\ncolor=0\r\nsize=20\r\n"
              "[M2font1]\r\nfont=標楷體\r\ncolor=0\r\nsize=6\r\n"
              "[M2font2]\r\nfont=標楷體\r\ncolor=0\r\nsize=8\r\n"
              "[M2font3]\r\nfont=標楷體\r\ncolor=0\r\nsize=12\r\n");
    writeKind2Cells(dir);
}

// Cells are visited from 1 to 70 in order, so the list is ascending. Comparing it with a literal
// checks both which cells are marked and that no other cell is.
QList<int> markedCells(const MainWindow &window)
{
    QList<int> marked;
    for (int n = 1; n <= 70; ++n) {
        if (CutMark::isShown(window.grid()->cell(n)))
            marked.append(n);
    }
    return marked;
}

QString cutLabelsLine(const PreviewWindow &preview)
{
    const QLabel *line = preview.findChild<QLabel *>(QStringLiteral("cutLabels"));
    // A missing or hidden line gives an empty string, so a page with no cut labels reads as empty
    // rather than failing on a null pointer.
    return line && !line->isHidden() ? line->text() : QString();
}

} // namespace

class TestCutMarks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The substitution is installed before any window measures text, and the answerer returns
        // Ok to every message, so no dialog waits for input.
        LabelFonts::installKaiSubstitution();
        UserMessages::setAnswerer(
            [](const UserMessages::Shown &) { return UserMessages::Answer::Ok; });
    }

    void cutCellIsMarkedAndCounted()
    {
        WorkDir dir;
        writeKind2Page(dir);
        MainWindow window;
        window.startUp();
        // Of the two filled cells only 7 overflows. Cell 1 fits, so it gets neither the mark nor a
        // tooltip.
        QCOMPARE(markedCells(window), QList<int>{7});
        QCOMPARE(window.grid()->cell(7)->toolTip(), QStringLiteral("文字超出標籤，列印時會被截斷"));
        QVERIFY(window.grid()->cell(1)->toolTip().isEmpty());

        const std::unique_ptr<PreviewWindow> preview = window.makePreview();
        // The preview counts cut labels per page: one on page 1, and the status line names that
        // page.
        QCOMPARE(preview->pages()[0].cutLabelCount(), 1);
        QCOMPARE(cutLabelsLine(*preview),
                 QStringLiteral("1 個標籤的文字超出標籤，列印時會被截斷（第 1 頁）"));
    }

    void marksFollowStylesAndEdits()
    {
        WorkDir dir;
        writeKind2Page(dir);
        MainWindow window;
        window.startUp();
        // A larger name size cuts every name.
        window.stylePanel(StylePanel::Name)->sizeField()->setValue(40);
        // The grid is judged again straight after the style change, with no save or redraw request
        // from the test.
        QCOMPARE(markedCells(window), (QList<int>{1, 7}));
        // At 12 the names fit again, leaving only cell 7's address cut.
        window.stylePanel(StylePanel::Name)->sizeField()->setValue(12);
        QCOMPARE(markedCells(window), QList<int>{7});

        // An edit through the editing dialog judges the cell again.
        LabelDialog editor(&window);
        // LabelEditing ties the dialog to the window's document: show loads a cell into the
        // dialog, and store writes the dialog's fields back to that cell.
        LabelEditing editing(*window.document(), editor, &window);
        editing.show(7);
        // An empty date and a short address: on store the mark and the tooltip both clear.
        editor.setFields(2, fieldsFromCell(2, {"林志明", "", "台北市"}));
        editing.store(7);
        QVERIFY(markedCells(window).isEmpty());
        QVERIFY(window.grid()->cell(7)->toolTip().isEmpty());
        // Storing the long address again restores the mark, so a store updates marks in both
        // directions.
        editor.setFields(2, fieldsFromCell(2, {"林志明", "", QString::fromUtf8(LongAddress)}));
        editing.store(7);
        QCOMPARE(markedCells(window), QList<int>{7});
    }

    void autoShrinkPrintsCutLabelsSmallerAndIsStored()
    {
        WorkDir dir;
        writeKind2Page(dir);
        MainWindow window;
        // The window is shown and exposed before the click below, so the check box has real
        // geometry to receive a mouse event.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.startUp();
        QCheckBox *shrink = window.autoShrinkBox();
        QCOMPARE(shrink->text(), QStringLiteral("自動縮小"));
        QVERIFY(!shrink->isChecked());
        // Before the click, sys.ini holds no autoshrink key in any section.
        QVERIFY(!dir.read(QStringLiteral("sys.ini")).contains("autoshrink"));

        // A real mouse click near the left edge, halfway down, goes the way a user's click does.
        // The setting is written at once under M2font1 without a page save.
        QTest::mouseClick(shrink, Qt::LeftButton, {}, QPoint(6, shrink->height() / 2));
        QVERIFY(shrink->isChecked());
        QCOMPARE(IniUtil::readString(QStringLiteral("sys.ini"), QStringLiteral("M2font1"),
                                     QStringLiteral("autoshrink")),
                 QStringLiteral("1"));
        const std::unique_ptr<PreviewWindow> preview = window.makePreview();
        const QList<PlacedLabel> labels = preview->pages()[0].labels;
        // Label index 6 is cell 7. With shrinking on, its address prints at 6 points, while cell
        // 1's address fits and keeps the panel's size.
        QCOMPARE(labels[6].boxes[2].font.pointSize, 6);
        QCOMPARE(labels[0].boxes[2].font.pointSize, window.stylePanel(StylePanel::Address)->size());
        // Shrinking touches only boxes that cut. The name boxes of both labels stay at 12 points.
        QCOMPARE(labels[0].boxes[0].font.pointSize, 12);
        QCOMPARE(labels[6].boxes[0].font.pointSize, 12); // fits: as styled

        // Another kind has its own setting; coming back reads it again.
        window.chooseKind(1);
        QVERIFY(!shrink->isChecked());
        window.chooseKind(2);
        QVERIFY(shrink->isChecked());
        QTest::mouseClick(shrink, Qt::LeftButton, {}, QPoint(6, shrink->height() / 2));
        QCOMPARE(IniUtil::readString(QStringLiteral("sys.ini"), QStringLiteral("M2font1"),
                                     QStringLiteral("autoshrink")),
                 QStringLiteral("0"));
    }

    // A kind used for the first time starts with 自動縮小 on: nothing is
    // marked, the long address prints whole, and the first save stores it.
    void autoShrinkIsOnForAKindUsedTheFirstTime()
    {
        WorkDir dir;
        // Only the info section exists, so kind 2 has no font sections and counts as used for the
        // first time.
        dir.write(QStringLiteral("sys.ini"), "[info]\r\nMode=2\r\n");
        writeKind2Cells(dir);
        MainWindow window;
        window.startUp();
        // The box starts checked, so the long address is shrunk instead of cut, and no cell is
        // marked.
        QVERIFY(window.autoShrinkBox()->isChecked());
        QVERIFY(markedCells(window).isEmpty());
        const std::unique_ptr<PreviewWindow> preview = window.makePreview();
        // Label index 6 is cell 7. Joining its lines gives back the whole address, so shrinking
        // kept every character.
        const ComposedTextBox &address = preview->pages()[0].labels[6].boxes[2];
        QVERIFY(!address.cut);
        QCOMPARE(address.lines.join(QString()), QString::fromUtf8(LongAddress));

        // The first-time value is written on the first save, under the same M2font1 key that a
        // click uses.
        window.savePage();
        QCOMPARE(IniUtil::readString(QStringLiteral("sys.ini"), QStringLiteral("M2font1"),
                                     QStringLiteral("autoshrink")),
                 QStringLiteral("1"));
        // Kind 1 has no stored section either, so it also starts checked.
        window.chooseKind(1);
        QVERIFY(window.autoShrinkBox()->isChecked());
    }
};

QTEST_MAIN(TestCutMarks)
#include "tst_cutmarks.moc"
