/*
 * A button drawn as a closed combo box whose edit field shows a swatch of the current colour
 * value. A click, Alt+Down or F4 opens a palette popup that is built once and then reused. Picking
 * from it sets the value, which refreshes the tooltip and the painting, and then emits
 * colorPicked. The tooltip names the ink from the palette, or gives its hex code when the palette
 * has no name for it.
 */
#include "frontend/colorchooser.h"

#include "composition/wincolor.h"
#include "frontend/colorpalette.h"
#include "frontend/colorpalettepopup.h"
#include "frontend/colorswatch.h"

#include <QKeyEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

ColorChooser::ColorChooser(QWidget *parent)
    : QAbstractButton(parent)
    , m_value(WinColor::None)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setToolTip(describe());
    connect(this, &QAbstractButton::clicked, this, &ColorChooser::openPalette);
}

// Changes the value without emitting colorPicked; only a pick from the palette emits, so a value
// set from code is not reported back as the user's choice.
void ColorChooser::setValue(int value)
{
    m_value = value;
    setToolTip(describe());
    update();
}

QSize ColorChooser::sizeHint() const
{
    return {47, 21};
}

QSize ColorChooser::minimumSizeHint() const
{
    // The minimum equals the fixed 47×21 hint, so layouts never squeeze the chooser below it.
    return sizeHint();
}

void ColorChooser::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    option.initFrom(this);
    // While pressed, the control is drawn sunken, as a combo box looks when its list is opening.
    if (isDown())
        option.state |= QStyle::State_On | QStyle::State_Sunken;
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The swatch sits 1 px in from the field's sides and 2 px from its top and bottom, so the
    // field's own frame stays visible.
    ColorSwatch::paint(painter, field.adjusted(1, 2, -1, -2), m_value);
}

void ColorChooser::keyPressEvent(QKeyEvent *event)
{
    // The drop-down keys of a combo box.
    const bool altDown = event->key() == Qt::Key_Down && event->modifiers() & Qt::AltModifier;
    if (altDown || event->key() == Qt::Key_F4)
        openPalette();
    else
        QAbstractButton::keyPressEvent(event);
}

void ColorChooser::openPalette()
{
    // Built on first use: a window shows several choosers, and the swatch
    // icons cost start-up time that most never open.
    if (!m_palette) {
        m_palette = new ColorPalettePopup(this);
        connect(m_palette, &ColorPalettePopup::picked, this, &ColorChooser::pick);
    }
    // The popup gets the current value, so it can open on that colour.
    m_palette->popUp(this, m_value);
}

void ColorChooser::pick(int value)
{
    setValue(value);
    Q_EMIT colorPicked(value);
}

QString ColorChooser::describe() const
{
    // The ink the text prints in: a style with no colour stored prints black.
    const QColor ink = WinColor::inkColor(m_value);
    const QString name = ColorPalette::nameOf(WinColor::fromColor(ink));
    // With no palette name for the ink, the tooltip falls back to the upper-case hex code, for
    // example #1A2B3C.
    return name.isEmpty() ? ink.name(QColor::HexRgb).toUpper() : name;
}
