#pragma once

class QPainter;
class QRect;

namespace ColorSwatch {

// Fills rect with the ink a WinColor value prints in, inside a thin frame
// (black for a value that names no colour, as it prints).
void paint(QPainter &painter, const QRect &rect, int value);

} // namespace ColorSwatch
