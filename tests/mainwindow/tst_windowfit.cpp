// The main window on a laptop screen: it starts centred and inside the
// available area, its bars and style panels in sight, every cell reachable
// by scrolling, also zoomed in; Ctrl with the wheel or plus and minus zooms.
// Run once per screen size (the offscreen platform's screen configuration).
#include "frontend/usermessages.h"
#include "mainwindow/cellgrid.h"
#include "mainwindow/labelcell.h"
#include "mainwindow/mainwindow.h"
#include "tests/common/workdir.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>

namespace {

QRect inWindow(const QWidget *window, const QWidget *widget)
{
    // Gives the widget's rectangle in the window's coordinates, so it can be tested against
    // window.rect().
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

QScrollArea *gridArea(const MainWindow &window)
{
    return window.findChild<QScrollArea *>(QStringLiteral("gridArea"));
}

// Scrolled into view, the whole cell lies inside the grid's viewport (but
// for the grid's top frame line, which the window always hid).
bool reachable(const MainWindow &window, int number)
{
    QScrollArea *area = gridArea(window);
    LabelCell *cell = window.grid()->cell(number);
    // Gives the cell's rectangle in the scrolled holder, clipped to the holder.
    const QRect inHolder =
        QRect(cell->mapTo(area->widget(), QPoint(0, 0)), cell->size()) & area->widget()->rect();
    // Margins of half the size plus one pixel ask the scroll area to bring the whole cell into
    // view, not just its centre.
    area->ensureVisible(inHolder.center().x(), inHolder.center().y(), inHolder.width() / 2 + 1,
                        inHolder.height() / 2 + 1);
    // After scrolling, the holder's position is zero or negative. Adding it converts the rectangle
    // to viewport coordinates.
    const QRect shown = inHolder.translated(area->widget()->pos());
    // Clipping may cut at most 2 pixels of height, which allows for the grid's hidden top frame
    // line.
    return inHolder.height() >= cell->height() - 2 && area->viewport()->rect().contains(shown);
}

void ctrlWheel(QWidget *target, int angle)
{
    // Sends the event at the target's centre. An angle of 120 is one standard wheel notch.
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

} // namespace

class TestWindowFit : public QObject
{
    Q_OBJECT

private:
    QRect m_available;

private Q_SLOTS:
    void initTestCase()
    {
        UserMessages::setAnswerer(
            [](const UserMessages::Shown &) { return UserMessages::Answer::Ok; });
        // This is the primary screen's area without panels and taskbars. Every geometry check in
        // this file uses it.
        m_available = QGuiApplication::primaryScreen()->availableGeometry();
        // Run under a laptop screen, not the offscreen default of 800 x 600.
        QVERIFY2(m_available.size() == QSize(1366, 768) || m_available.size() == QSize(1280, 720),
                 qPrintable(
                     QStringLiteral("%1 x %2").arg(m_available.width()).arg(m_available.height())));
    }

    void startsCentredInsideTheScreen()
    {
        WorkDir dir;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.startUp();
        const QRect frame = window.frameGeometry();
        // The whole frame, title bar included, must lie inside the available area.
        QVERIFY(m_available.contains(frame));
        // Wide enough here: the width it always had, 1018, and the 資料夾
        // (100) and 匯出名單 (120) buttons less the 62 the bottom bar had to spare.
        QCOMPARE(window.width(), 1176);
        // A tolerance of one pixel allows for rounding when centring on odd sizes.
        QVERIFY(qAbs(frame.center().x() - m_available.center().x()) <= 1);
        QVERIFY(qAbs(frame.center().y() - m_available.center().y()) <= 1);
    }

    void barsAndPanelsInSight_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("controls");
        // Every kind needs these controls. Kind 2 adds two panels and kind 4 adds one.
        const QStringList bar{"btn3",      "btnFolder", "bnSave",  "btn1", "btn2",
                              "chkShrink", "pnl8",      "edtpage", "btnup"};
        QTest::newRow("kind 1") << 1 << bar;
        QTest::newRow("kind 2, three panels") << 2 << bar + QStringList{"pnl9", "pnl10"};
        QTest::newRow("kind 4") << 4 << bar + QStringList{"pnl10"};
    }

    void barsAndPanelsInSight()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, controls);
        WorkDir dir;
        dir.write(QStringLiteral("sys.ini"), "[info]\r\nMode=" + QByteArray::number(kind) + "\r\n");
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.startUp();
        for (const QString &name : controls) {
            const QWidget *control = window.findChild<QWidget *>(name);
            QVERIFY2(control && control->isVisible(), qPrintable(name));
            // The whole control must lie inside the window, not just its corner.
            QVERIFY2(window.rect().contains(inWindow(&window, control)), qPrintable(name));
        }
    }

    void everyCellReachable_data()
    {
        QTest::addColumn<int>("zoomSteps");
        QTest::newRow("as it starts") << 0;
        QTest::newRow("zoomed in twice") << 2;
        QTest::newRow("zoomed in five times") << 5;
    }

    void everyCellReachable()
    {
        QFETCH(int, zoomSteps);
        WorkDir dir;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.startUp();
        for (int i = 0; i < zoomSteps; ++i)
            window.zoomIn();
        // A positive maximum means the grid is taller than its viewport, so reaching cells really
        // needs scrolling.
        QVERIFY(gridArea(window)->verticalScrollBar()->maximum() > 0);
        // Checks all 70 cells, the first through the last.
        for (int n = 1; n <= 70; ++n)
            QVERIFY2(reachable(window, n), qPrintable(QString::number(n)));
    }

    void ctrlWheelAndKeysZoomAsTheArrows()
    {
        WorkDir dir;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.startUp();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QSize start = window.grid()->size();

        // This window is never shown. Its zoomIn() and zoomOut() give the sizes that the wheel and
        // keys must match.
        MainWindow arrows;
        arrows.zoomIn();
        const QSize zoomedIn = arrows.grid()->size();

        // Over a cell: the grid zooms, not the cell's own text.
        LabelCell *cell = window.grid()->cell(8);
        ctrlWheel(cell, 120);
        QCOMPARE(window.grid()->size(), zoomedIn);
        // Cell geometry and font size match the reference, so the grid zoom reached cell 8 too.
        QCOMPARE(cell->geometry(), arrows.grid()->cell(8)->geometry());
        QCOMPARE(cell->font().pointSize(), arrows.grid()->cell(8)->font().pointSize());
        // The grid zooms only on a whole 120 notch. The two -60 steps together equal one notch
        // out, matched against zoomOut().
        ctrlWheel(cell, -60); // half a notch: nothing yet
        QCOMPARE(window.grid()->size(), zoomedIn);
        ctrlWheel(cell, -60);
        arrows.zoomOut();
        QCOMPARE(window.grid()->size(), arrows.grid()->size());

        MainWindow keys;
        keys.show();
        QVERIFY(QTest::qWaitForWindowExposed(&keys));
        keys.startUp();
        keys.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&keys));
        // Keys go to whatever holds focus in the active window, as a user's keys would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(keys.grid()->size(), zoomedIn);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(keys.grid()->size(), arrows.grid()->size());
        // Ctrl with = zooms in like Ctrl with plus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Equal, Qt::ControlModifier);
        arrows.zoomIn();
        QCOMPARE(keys.grid()->size(), arrows.grid()->size());
        // Makes sure zooming changed the size, since equal sizes would make the comparisons above
        // pass without any zoom.
        QVERIFY(start != zoomedIn);
    }

    void plainWheelOverACellScrollsTheGrid()
    {
        WorkDir dir;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.startUp();
        QScrollBar *bar = gridArea(window)->verticalScrollBar();
        // The grid starts scrolled to the top.
        QCOMPARE(bar->value(), 0);
        QWidget *cell = window.grid()->cell(6);
        const QPointF at(10, 10);
        // A notch of -120 with no modifier must scroll the grid down rather than zoom.
        QWheelEvent wheel(at, cell->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(cell, &wheel);
        QVERIFY(bar->value() > 0);
    }
};

QTEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
