/*
 * Draws the program's pictures with QPainter at run time: the splash, the application icon at
 * several sizes and the toolbar glyphs. Each public function makes a pixmap, turns on antialiasing
 * and hands the painter to a shared helper. drawLamp and drawGlyph give every coordinate as a
 * fraction of the box or side, so one drawing serves every size. glyph() and applicationIcon()
 * gather several sizes into one QIcon, from which Qt picks the size nearest to each place it is
 * shown. The colour constants are shared by the splash and the icon backgrounds, frames, lettering
 * and lamp.
 */
#include "frontend/pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace Pictures {

namespace {

// TempleRed and DeepRed are the ends of the background gradients on both the splash and the icon.
// Gold draws the frames, lettering and bowl; PaleGold draws the bright lettering and the base of
// the flame.
const QColor TempleRed(0x9c, 0x1b, 0x1b);
const QColor DeepRed(0x5e, 0x0b, 0x0b);
const QColor Gold(0xf2, 0xc1, 0x4e);
const QColor PaleGold(0xff, 0xe9, 0xa8);

// A new QPixmap's contents are uninitialised, so it is filled transparent before drawing. Without
// this, the corners outside the rounded square or a glyph's shapes would show whatever the memory
// held.
QPixmap transparentPixmap(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A lamp in a box of the given size at the origin: a lotus bowl with a flame.
void drawLamp(QPainter &painter, const QRectF &box)
{
    // Every coordinate below is a fraction of w or h, so the lamp fills whatever box it gets. For
    // example, in the splash's 120 x 130 box the flame tip lands at (60, 10.4) from the box's
    // top-left.
    const qreal w = box.width();
    const qreal h = box.height();
    // The save/restore pair around the translate gives the caller back its own transform, pen and
    // brush. Drawing after the lamp is therefore placed and styled as it was before.
    painter.save();
    painter.translate(box.topLeft());

    // A radial gradient fades from partly opaque to fully transparent around the flame's middle,
    // with a radius of half the width. It is painted first so that the flame and bowl cover it.
    QRadialGradient glow(QPointF(w / 2, h * 0.38), w * 0.5);
    glow.setColorAt(0, QColor(255, 230, 150, 150));
    glow.setColorAt(1, QColor(255, 230, 150, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(w / 2, h * 0.38), w * 0.5, w * 0.5);

    // Two mirrored cubic curves run from the tip at 0.08 h down to the base at 0.56 h and back up,
    // so the outline closes symmetrically about the centre line.
    QPainterPath flame;
    flame.moveTo(w * 0.5, h * 0.08);
    flame.cubicTo(w * 0.64, h * 0.28, w * 0.66, h * 0.46, w * 0.5, h * 0.56);
    flame.cubicTo(w * 0.34, h * 0.46, w * 0.36, h * 0.28, w * 0.5, h * 0.08);
    // The gradient spans exactly the flame's height, from 0.08 h to 0.56 h, so its first colour
    // sits at the tip and PaleGold at the base.
    QLinearGradient flameFill(0, h * 0.08, 0, h * 0.56);
    flameFill.setColorAt(0, QColor(0xff, 0x8a, 0x1e));
    flameFill.setColorAt(1, PaleGold);
    painter.setBrush(flameFill);
    painter.drawPath(flame);

    // The bowl is built from three quadratic curves: a shallow arc along the rim at 0.6 h, down to
    // its lowest point at 0.84 h, and back. The foot is a rounded rectangle from 0.84 h to 0.94 h
    // that reuses the bowl's brush. The pen stays off throughout, so no shape is outlined.
    QPainterPath bowl;
    bowl.moveTo(w * 0.12, h * 0.6);
    bowl.quadTo(w * 0.5, h * 0.52, w * 0.88, h * 0.6);
    bowl.quadTo(w * 0.8, h * 0.82, w * 0.5, h * 0.84);
    bowl.quadTo(w * 0.2, h * 0.82, w * 0.12, h * 0.6);
    QLinearGradient bowlFill(0, h * 0.55, 0, h * 0.85);
    bowlFill.setColorAt(0, Gold);
    bowlFill.setColorAt(1, QColor(0xb8, 0x7a, 0x12));
    painter.setBrush(bowlFill);
    painter.drawPath(bowl);
    painter.drawRoundedRect(QRectF(w * 0.36, h * 0.84, w * 0.28, h * 0.1), w * 0.04, w * 0.04);
    painter.restore();
}

// The listed families are tried in order, and Qt's font matching falls back to another font when
// neither is installed. The size is set in pixels so the text fits the splash's fixed pixel layout
// at any screen resolution.
QFont kaiFont(int pixels)
{
    QFont font;
    font.setFamilies({QStringLiteral("標楷體"), QStringLiteral("AR PL UKai TW")});
    font.setPixelSize(pixels);
    return font;
}

} // namespace

// Draws on a fixed 390 x 188 pixmap. The gradient runs corner to corner and covers every pixel, so
// this pixmap needs no transparent fill first. The lamp takes the left box; the four text lines
// are centred in the 220-pixel column starting at x 150, stacked at y 24, 100, 134 and 158.
QPixmap splash()
{
    QPixmap pixmap(390, 188);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 390, 188);
    background.setColorAt(0, TempleRed);
    background.setColorAt(1, DeepRed);
    painter.fillRect(pixmap.rect(), background);
    painter.setPen(QPen(Gold, 2));
    painter.setBrush(Qt::NoBrush);
    // The outer frame sits 6 pixels in from each edge (6 + 378 + 6 = 390). The thinner inner frame
    // sits 4 pixels further in.
    painter.drawRect(QRectF(6, 6, 378, 176));
    painter.setPen(QPen(Gold, 0.8));
    painter.drawRect(QRectF(10, 10, 370, 168));

    drawLamp(painter, QRectF(22, 28, 120, 130));

    painter.setPen(PaleGold);
    painter.setFont(kaiFont(64));
    painter.drawText(QRectF(150, 24, 220, 80), Qt::AlignCenter, QStringLiteral("岑禾"));
    painter.setFont(kaiFont(22));
    painter.drawText(QRectF(150, 100, 220, 30), Qt::AlignCenter, QStringLiteral("點燈標籤列印"));
    painter.setPen(Gold);
    painter.setFont(kaiFont(14));
    painter.drawText(QRectF(150, 134, 220, 24), Qt::AlignCenter,
                     QStringLiteral("光明燈．太歲燈．文昌燈"));
    painter.setFont(kaiFont(11));
    painter.drawText(QRectF(150, 158, 220, 16), Qt::AlignCenter, QStringLiteral("v3.2"));
    return pixmap;
}

// The rounded square covers 92% of the side, leaving a transparent border of 4% all round. At 32
// pixels it spans 1.28 to 30.72 with a corner radius of 5.76, and the lamp box starts at (3.2,
// 2.56) and measures 25.6 x 27.52.
QPixmap applicationIconPixmap(int size)
{
    QPixmap pixmap = transparentPixmap(size, size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QLinearGradient background(0, 0, 0, s);
    background.setColorAt(0, TempleRed);
    background.setColorAt(1, DeepRed);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92), s * 0.18, s * 0.18);
    drawLamp(painter, QRectF(s * 0.1, s * 0.08, s * 0.8, s * 0.86));
    return pixmap;
}

QIcon applicationIcon()
{
    // The sizes title bars and task switchers show. X sends every size to the
    // server before the window maps, and the two large ones were nine tenths
    // of the drawing; menus and launchers take the installed icon files.
    QIcon icon;
    // QIcon keeps one pixmap per size and picks the nearest of these five when a size is
    // requested.
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(applicationIconPixmap(size));
    return icon;
}

// Uses the 32-pixel application icon, so the support window shows the same lamp.
QPixmap supportIcon()
{
    return applicationIconPixmap(32);
}

namespace {

// Drawn, not written: a bold font for one character would be a font file
// more to find and open before the main window can show.
void drawQuestionMark(QPainter &painter, qreal s)
{
    // The hook is an arc swept 235 degrees clockwise from 165 degrees on an ellipse in the upper
    // middle, followed by a straight stem down to (0.5 s, 0.6 s). A round-capped white pen 0.12 s
    // wide gives it its thickness. The dot is a filled circle centred at 0.75 s, so the pen is
    // switched off before drawing it.
    QPainterPath hook;
    const QRectF bend(s * 0.37, s * 0.24, s * 0.26, s * 0.24);
    hook.arcMoveTo(bend, 165);
    hook.arcTo(bend, 165, -235);
    hook.lineTo(s * 0.5, s * 0.6);
    painter.setPen(QPen(Qt::white, s * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(hook);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(s * 0.5, s * 0.75), s * 0.07, s * 0.07);
}

// Draws one glyph in an s x s square with a fresh painter. Every shape takes the dark outline pen,
// whose width of s/16 (1 pixel at 16, 2 at 32) keeps its proportion at each size, unless a case
// sets its own pen. Confirm and Cancel set no brush because they draw only lines.
void drawGlyph(QPainter &painter, Glyph glyph, qreal s)
{
    const QPen outline(QColor(0x33, 0x33, 0x33), s / 16, Qt::SolidLine, Qt::RoundCap,
                       Qt::RoundJoin);
    painter.setPen(outline);
    switch (glyph) {
    // A disc 0.8 s across, then the white question mark on top of it.
    case Glyph::Support:
        painter.setBrush(QColor(0x2f, 0x7d, 0xd1));
        painter.drawEllipse(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8));
        drawQuestionMark(painter, s);
        break;
    // The rounded body is drawn first, then a white rectangle flush with its top edge and a grey
    // one near its bottom, each outlined by the shared pen.
    case Glyph::Save:
        painter.setBrush(QColor(0x2f, 0x7d, 0xd1));
        painter.drawRoundedRect(QRectF(s * 0.12, s * 0.12, s * 0.76, s * 0.76), s * 0.06, s * 0.06);
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(s * 0.28, s * 0.12, s * 0.44, s * 0.28));
        painter.setBrush(QColor(0xdd, 0xdd, 0xdd));
        painter.drawRect(QRectF(s * 0.26, s * 0.56, s * 0.48, s * 0.32));
        break;
    // Drawn back to front: the sheet at the top, then the grey body over its lower edge, then the
    // lower sheet over the body's lower half. Each later shape hides where it overlaps the one
    // before.
    case Glyph::Print:
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(s * 0.28, s * 0.1, s * 0.44, s * 0.3));
        painter.setBrush(QColor(0x88, 0x88, 0x88));
        painter.drawRoundedRect(QRectF(s * 0.1, s * 0.38, s * 0.8, s * 0.34), s * 0.06, s * 0.06);
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(s * 0.28, s * 0.6, s * 0.44, s * 0.3));
        break;
    // A tall rectangle from x 0.14 s to 0.56 s, then a thick arrow starting inside it at 0.44 s
    // and running out past its right edge to 0.9 s. The arrowhead is a polyline that meets the end
    // of the shaft.
    case Glyph::Exit:
        painter.setBrush(QColor(0xb9, 0x7a, 0x3d));
        painter.drawRect(QRectF(s * 0.14, s * 0.1, s * 0.42, s * 0.8));
        painter.setPen(
            QPen(QColor(0xc6, 0x28, 0x28), s / 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(QPointF(s * 0.44, s * 0.5), QPointF(s * 0.9, s * 0.5));
        painter.drawPolyline(QPolygonF(
            {QPointF(s * 0.74, s * 0.34), QPointF(s * 0.9, s * 0.5), QPointF(s * 0.74, s * 0.66)}));
        break;
    // One polyline makes the check: down to its low point at (0.4 s, 0.8 s), then up to the top
    // right.
    case Glyph::Confirm:
        painter.setPen(
            QPen(QColor(0x2e, 0x8b, 0x3a), s / 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF(
            {QPointF(s * 0.15, s * 0.55), QPointF(s * 0.4, s * 0.8), QPointF(s * 0.85, s * 0.22)}));
        break;
    // Two crossing diagonals. Only round caps are set, since the lines never join end to end.
    case Glyph::Cancel:
        painter.setPen(QPen(QColor(0xc6, 0x28, 0x28), s / 7, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(s * 0.22, s * 0.22), QPointF(s * 0.78, s * 0.78));
        painter.drawLine(QPointF(s * 0.78, s * 0.22), QPointF(s * 0.22, s * 0.78));
        break;
    // The list sits on the right. The arrow starts left of it, and its head at 0.48 s lies past
    // the list's left edge at 0.36 s, so it reads as entering. The four rule lines are 0.15 s
    // apart.
    case Glyph::Import: // a list with an arrow going into it
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(s * 0.36, s * 0.1, s * 0.52, s * 0.8));
        painter.setPen(QPen(QColor(0x88, 0x88, 0x88), s / 14));
        for (const qreal y : {0.28, 0.43, 0.58, 0.73})
            painter.drawLine(QPointF(s * 0.56, s * y), QPointF(s * 0.8, s * y));
        painter.setPen(
            QPen(QColor(0x2e, 0x8b, 0x3a), s / 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(QPointF(s * 0.08, s * 0.5), QPointF(s * 0.48, s * 0.5));
        painter.drawPolyline(QPolygonF({QPointF(s * 0.34, s * 0.36), QPointF(s * 0.48, s * 0.5),
                                        QPointF(s * 0.34, s * 0.64)}));
        break;
    // The same list, moved to the left. The arrow starts inside it at 0.52 s, before its right
    // edge at 0.64 s, and runs out to 0.92 s.
    case Glyph::Export: // a list with an arrow coming out of it
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(s * 0.12, s * 0.1, s * 0.52, s * 0.8));
        painter.setPen(QPen(QColor(0x88, 0x88, 0x88), s / 14));
        for (const qreal y : {0.28, 0.43, 0.58, 0.73})
            painter.drawLine(QPointF(s * 0.22, s * y), QPointF(s * 0.46, s * y));
        painter.setPen(
            QPen(QColor(0x1f, 0x5f, 0xbf), s / 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(QPointF(s * 0.52, s * 0.5), QPointF(s * 0.92, s * 0.5));
        painter.drawPolyline(QPolygonF({QPointF(s * 0.78, s * 0.36), QPointF(s * 0.92, s * 0.5),
                                        QPointF(s * 0.78, s * 0.64)}));
        break;
    // The handle is drawn first, from 0.6 s, which lies inside the lens. The filled lens, spanning
    // 0.12 s to 0.64 s, then covers the handle's inner end.
    case Glyph::Find:
        painter.setPen(QPen(QColor(0x55, 0x55, 0x55), s / 7, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(s * 0.6, s * 0.6), QPointF(s * 0.86, s * 0.86));
        painter.setPen(QPen(QColor(0x33, 0x33, 0x33), s / 12));
        painter.setBrush(QColor(0xd6, 0xea, 0xfb));
        painter.drawEllipse(QRectF(s * 0.12, s * 0.12, s * 0.52, s * 0.52));
        break;
    // The back and its tab form one polygon that steps up from 0.3 s to 0.2 s over the left part.
    // The lighter front rectangle then covers it from 0.4 s down, leaving the tab and a strip of
    // the back in view.
    case Glyph::Folder: // a folder with its tab
        painter.setBrush(QColor(0xe0, 0xa8, 0x30));
        painter.drawPolygon(QPolygonF({QPointF(s * 0.08, s * 0.2), QPointF(s * 0.38, s * 0.2),
                                       QPointF(s * 0.46, s * 0.3), QPointF(s * 0.92, s * 0.3),
                                       QPointF(s * 0.92, s * 0.84), QPointF(s * 0.08, s * 0.84)}));
        painter.setBrush(QColor(0xf6, 0xcd, 0x5a));
        painter.drawRect(QRectF(s * 0.08, s * 0.4, s * 0.84, s * 0.44));
        break;
    }
}

} // namespace

// Draws each glyph anew at 16, 24 and 32 pixels rather than scaling one picture. Each painter is
// ended before its pixmap is added, so the icon receives the finished drawing.
QIcon glyph(Glyph which)
{
    QIcon icon;
    for (int size : {16, 24, 32}) {
        QPixmap pixmap = transparentPixmap(size, size);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        drawGlyph(painter, which, size);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace Pictures
