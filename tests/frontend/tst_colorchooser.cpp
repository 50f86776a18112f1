/*
 * Checks a colour chooser widget: the integer value it keeps, the tooltip and ink it shows for
 * that value, and picking a palette swatch from its popup by mouse or keys. As the rows name it,
 * red sits in the low byte and blue in the third, so 0x123456 shows as #563412. swatchNamed finds
 * a popup swatch by its tooltip, which works because the popup's buttons are found among the
 * chooser's descendants. A pick must close the popup and emit colorPicked once, while setValue
 * alone emits nothing.
 */
#include "composition/wincolor.h"
#include "frontend/colorchooser.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// Returns the first tool button under the chooser whose tooltip equals name, or nullptr; callers
// QVERIFY the result.
QToolButton *swatchNamed(const ColorChooser &chooser, const QString &name)
{
    for (QToolButton *swatch : chooser.findChildren<QToolButton *>()) {
        if (swatch->toolTip() == name)
            return swatch;
    }
    return nullptr;
}

// The colour painted in the middle of the chooser's field.
QColor swatchCentre(ColorChooser &chooser)
{
    // Resizing to the size hint, 47 by 21 per startsWithNoColour, puts the sample at (47/2 − 6,
    // 21/2) = (17, 10) in integer pixels.
    chooser.resize(chooser.sizeHint());
    const QImage picture = chooser.grab().toImage();
    return picture.pixelColor(picture.width() / 2 - 6, picture.height() / 2);
}

} // namespace

class TestColorChooser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsWithNoColour();
    void keepsAnyValueAndShowsIt_data();
    void keepsAnyValueAndShowsIt();
    void clickPicksASwatch_data();
    void clickPicksASwatch();
    void keysPickASwatch_data();
    void keysPickASwatch();
};

// A first start stores no colour, and the text prints black: the field
// shows black, and keeps the value as it was.
void TestColorChooser::startsWithNoColour()
{
    ColorChooser chooser;
    // A fresh chooser reports 536870911, the value the data rows label no colour.
    QCOMPARE(chooser.value(), 536870911);
    QCOMPARE(chooser.toolTip(), QStringLiteral("黑色"));
    QCOMPARE(swatchCentre(chooser), QColor(Qt::black));
    QCOMPARE(chooser.sizeHint(), QSize(47, 21));
}

// Each row gives a stored value, the tooltip expected for it and the colour painted. The last four
// store values outside 0 to 0xFFFFFF, which the chooser must keep exactly while still showing a
// colour.
void TestColorChooser::keepsAnyValueAndShowsIt_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QColor>("ink");
    QTest::newRow("black") << 0 << QStringLiteral("黑色") << QColor(0, 0, 0);
    QTest::newRow("red is the low byte") << 0x0000ff << QStringLiteral("紅色") << QColor(255, 0, 0);
    QTest::newRow("blue is the third byte")
        << 0xff0000 << QStringLiteral("藍色") << QColor(0, 0, 255);
    QTest::newRow("off the palette")
        << 0x123456 << QStringLiteral("#563412") << QColor(0x56, 0x34, 0x12);
    // Values that name no colour show the ink they print in.
    QTest::newRow("no colour") << 536870911 << QStringLiteral("黑色") << QColor(0, 0, 0);
    QTest::newRow("system colour") << -16777201 << QStringLiteral("#0F0000") << QColor(0x0f, 0, 0);
    QTest::newRow("int min") << std::numeric_limits<int>::min() << QStringLiteral("黑色")
                             << QColor(0, 0, 0);
    QTest::newRow("int max") << std::numeric_limits<int>::max() << QStringLiteral("白色")
                             << QColor(255, 255, 255);
}

void TestColorChooser::keepsAnyValueAndShowsIt()
{
    QFETCH(int, value);
    QFETCH(QString, shown);
    QFETCH(QColor, ink);
    ColorChooser chooser;
    // The spy is attached before setValue so any signal raised by setting the value is counted;
    // the count must stay 0.
    QSignalSpy picked(&chooser, &ColorChooser::colorPicked);
    chooser.setValue(value);
    QCOMPARE(chooser.value(), value);
    QCOMPARE(chooser.toolTip(), shown);
    QCOMPARE(swatchCentre(chooser), ink);
    QCOMPARE(picked.count(), 0);
}

// A pick from the no-colour value and a pick of the colour already held still count as one pick
// with the swatch's value.
void TestColorChooser::clickPicksASwatch_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<int>("expected");
    QTest::newRow("red from no colour") << 536870911 << QStringLiteral("紅色") << 0x0000ff;
    QTest::newRow("navy") << 0 << QStringLiteral("深藍色") << 0x800000;
    QTest::newRow("white") << 0 << QStringLiteral("白色") << 0xffffff;
    QTest::newRow("the same colour again") << 0x0000ff << QStringLiteral("紅色") << 0x0000ff;
}

void TestColorChooser::clickPicksASwatch()
{
    QFETCH(int, start);
    QFETCH(QString, swatch);
    QFETCH(int, expected);
    ColorChooser chooser;
    chooser.setValue(start);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    QSignalSpy picked(&chooser, &ColorChooser::colorPicked);

    // The chooser must be shown and exposed before this click opens the popup; clicking a swatch
    // then closes it.
    QTest::mouseClick(&chooser, Qt::LeftButton);
    QVERIFY(QApplication::activePopupWidget());
    QToolButton *button = swatchNamed(chooser, swatch);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);

    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(picked.count(), 1);
    // The first argument of the single emission is the picked value.
    QCOMPARE(picked.constFirst().constFirst().toInt(), expected);
    QCOMPARE(chooser.value(), expected);
}

// F4 and Alt+Down both open the popup. From black, Right reaches 0x000080 and Down reaches
// 0x800080; from no colour the focus starts on the first swatch, so Down then Up returns to it and
// Enter picks 0. Enter and Space pick even an unchanged colour, and Escape closes with no pick,
// keeping the value.
void TestColorChooser::keysPickASwatch_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QKeySequence>("opener");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("picks");
    const QKeySequence f4(Qt::Key_F4);
    const QKeySequence altDown(Qt::ALT | Qt::Key_Down);
    const int enter = Qt::Key_Return;
    QTest::newRow("enter keeps the current colour")
        << 0x0000ff << f4 << QList<int>{enter} << 0x0000ff << 1;
    QTest::newRow("right of black")
        << 0 << altDown << QList<int>{Qt::Key_Right, enter} << 0x000080 << 1;
    QTest::newRow("below black") << 0 << f4 << QList<int>{Qt::Key_Down, Qt::Key_Space} << 0x800080
                                 << 1;
    QTest::newRow("no colour starts at the first")
        << 536870911 << f4 << QList<int>{Qt::Key_Down, Qt::Key_Up, enter} << 0 << 1;
    QTest::newRow("escape picks nothing")
        << 0 << altDown << QList<int>{Qt::Key_Right, Qt::Key_Escape} << 0 << 0;
}

void TestColorChooser::keysPickASwatch()
{
    QFETCH(int, start);
    QFETCH(QKeySequence, opener);
    QFETCH(QList<int>, keys);
    QFETCH(int, expected);
    QFETCH(int, picks);
    ColorChooser chooser;
    chooser.setValue(start);
    chooser.show();
    // Key events need the chooser to hold keyboard focus, so this waits for an active window, not
    // just an exposed one.
    QVERIFY(QTest::qWaitForWindowActive(&chooser));
    QSignalSpy picked(&chooser, &ColorChooser::colorPicked);

    QTest::keySequence(&chooser, opener);
    QWidget *popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    // Each key goes to whatever holds focus inside the popup, so arrow keys move between swatches.
    for (int key : keys)
        QTest::keyClick(popup->focusWidget(), Qt::Key(key));

    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(picked.count(), picks);
    QCOMPARE(chooser.value(), expected);
}

QTEST_MAIN(TestColorChooser)
#include "tst_colorchooser.moc"
