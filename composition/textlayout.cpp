/*
 * Holds the arithmetic that places text in a box. Point sizes become whole dots at 600 dpi and
 * then report units, and the line pitch, the height lines need and the text area in device dots
 * are all built from that height. breakLines wraps text over widths measured elsewhere, and
 * blockTop and lineLeft turn free space into alignment offsets.
 */
#include "composition/textlayout.h"

#include "composition/labelfonts.h"
#include "composition/reportunits.h"

namespace TextLayout {

namespace {

constexpr double DotsPerUnitAt600 = ReportUnits::dotsPerUnit(600);

// Offsets are whole dots. A negative free space gives a negative offset, so a block that is too
// tall or too wide starts before the area; with -8 free and centred, it starts 4 dots early.
int alignedOffset(qreal freeSpace, bool centred, bool toFarEnd)
{
    if (centred)
        return int(ReportUnits::roundHalfEven(freeSpace / 2));
    return toFarEnd ? int(ReportUnits::roundHalfEven(freeSpace)) : 0;
}

qreal widthOf(const QList<qreal> &advances, qsizetype from, qsizetype to)
{
    qreal width = 0;
    for (qsizetype i = from; i < to; ++i)
        width += advances[i];
    return width;
}

} // namespace

double verticalGap(LineSet set)
{
    return set == LineSet::Spaced ? GapY : 0;
}

int characterDotsAt600(int pointSize)
{
    // 10 points is 10 * 600 / 72 = 83.33, which rounds to 83 dots; 9 points is exactly 75.
    return int(ReportUnits::roundHalfEven(pointSize * 600.0 / 72.0));
}

double characterHeight(int pointSize)
{
    // Dividing the whole dots by the dots per unit at 600 dpi carries that rounding into every
    // device's height.
    return characterDotsAt600(pointSize) / DotsPerUnitAt600;
}

double linePitch(int pointSize, LineSet set)
{
    return characterHeight(pointSize) + (set == LineSet::Spaced ? LineSpacing : 0);
}

double requiredHeight(int lineCount, int pointSize, LineSet set)
{
    // The gap is counted twice, above and below. With spaced lines of height h, two lines need 2(h
    // + 2) + 2 units before rounding.
    return ReportUnits::roundHalfEven(lineCount * linePitch(pointSize, set) + 2 * verticalGap(set));
}

QFont labelFont(const TextStyle &style)
{
    QFont font;
    font.setFamilies(LabelFonts::withFallback(style.family));
    // The point size comes back from the rounded height, so the font's em equals the character
    // height rather than the size asked for.
    font.setPointSizeF(characterHeight(style.pointSize) / ReportUnits::PerPoint);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double widthScale(const TextStyle &style)
{
    return style.stretch / 100.0;
}

QRect textArea(const QRectF &box, double dotsPerUnitX, double dotsPerUnitY, LineSet set)
{
    const int left = ReportUnits::toDots(box.left(), dotsPerUnitX);
    const int top = ReportUnits::toDots(box.top(), dotsPerUnitY);
    // Each edge is rounded on its own, so the area's width can differ by a dot from the rounded
    // width of the box.
    const int right = ReportUnits::toDots(box.left() + box.width(), dotsPerUnitX);
    const int bottom = ReportUnits::toDots(box.top() + box.height(), dotsPerUnitY);
    const int gapX = ReportUnits::toDots(GapX, dotsPerUnitX);
    const int gapYDots = ReportUnits::toDots(verticalGap(set), dotsPerUnitY);
    // QRect's right and bottom are the last dot inside, one less than the limit.
    return QRect(QPoint(left + gapX, top + gapYDots), QPoint(right - gapX, bottom - gapYDots));
}

QStringList breakLines(const QString &text, const QList<qreal> &advances, qreal width)
{
    QStringList lines;
    qsizetype start = 0;
    qsizetype lastSpace = -1;
    qreal lineWidth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool isSpace = text.at(i) == u' ';
        // After a break, the characters carried onto the new line plus this one can still
        // overflow, so the loop breaks again, now before i. The condition i > start keeps at least
        // one character on every line. For "ab cd" with every advance 10 and a width of 35, 'c'
        // overflows at 40, the line ends at the space as "ab", and "cd" follows.
        while (lineWidth + advances[i] > width && i > start) {
            // A space that overflows ends the line as well as one that fits.
            const qsizetype space = isSpace ? i : lastSpace;
            if (space >= start) {
                lines.append(text.mid(start, space - start));
                start = space + 1;
            } else {
                // No space inside the line, so it breaks just before the character that does not
                // fit.
                lines.append(text.mid(start, i - start));
                start = i;
            }
            lastSpace = -1;
            // The width of the characters already carried from start up to i, before i's own
            // advance is added.
            lineWidth = widthOf(advances, start, i);
        }
        if (i < start)
            continue; // the overflowing space just dropped
        if (isSpace)
            lastSpace = i;
        lineWidth += advances[i];
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

int blockTop(const QRect &area, qreal blockHeight, Qt::Alignment alignment)
{
    return area.top()
        + alignedOffset(area.height() - blockHeight, alignment & Qt::AlignVCenter,
                        alignment & Qt::AlignBottom);
}

int lineLeft(const QRect &area, qreal lineWidth, Qt::Alignment alignment)
{
    return area.left()
        + alignedOffset(area.width() - lineWidth, alignment & Qt::AlignHCenter,
                        alignment & Qt::AlignRight);
}

} // namespace TextLayout
