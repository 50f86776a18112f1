#include "frontend/colorswatch.h"

#include "composition/wincolor.h"

#include <QPainter>

namespace ColorSwatch {

void paint(QPainter &painter, const QRect &rect, int value)
{
    // The ink it prints in, also for a style that stores no colour.
    painter.save();
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.setBrush(WinColor::inkColor(value));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

} // namespace ColorSwatch
