/*
 * Grows each ActualHeight box to the height its lines need and moves the boxes directly under it
 * down by that growth. Composed boxes and templates pair by index, and positions are judged on the
 * stored template rectangles.
 */
#include "composition/boxstretch.h"

#include "composition/textlayout.h"

#include <algorithm>

namespace {

constexpr double Tolerance = 0.0001;

bool liesBelow(const QRectF &upper, const QRectF &lower)
{
    // The tolerance lets a box whose top meets the other's bottom, up to rounding, still count as
    // below it.
    return lower.top() >= upper.bottom() - Tolerance;
}

bool overlapsAcross(const QRectF &a, const QRectF &b)
{
    return a.left() < b.right() && b.left() < a.right();
}

bool isPushedBy(const QRectF &grown, const QRectF &other)
{
    return liesBelow(grown, other) && overlapsAcross(grown, other);
}

// `lower` follows `upper` unless another box stands between the two.
bool followsDirectly(const QList<TextBoxTemplate> &templates, qsizetype upper, qsizetype lower)
{
    const QRectF &a = templates[upper].rect;
    const QRectF &b = templates[lower].rect;
    if (!isPushedBy(a, b))
        return false;
    // When a box lies between the two, only that box takes the push, so each growth moves just the
    // nearest boxes below.
    return std::none_of(templates.cbegin(), templates.cend(), [&](const TextBoxTemplate &box) {
        const QRectF &c = box.rect;
        return c != a && c != b && isPushedBy(a, c) && isPushedBy(c, b);
    });
}

} // namespace

void stretchToText(QList<ComposedTextBox> &boxes, const QList<TextBoxTemplate> &templates)
{
    for (qsizetype i = 0; i < templates.size(); ++i) {
        if (templates[i].stretchMode != StretchMode::ActualHeight)
            continue;
        const double stored = templates[i].rect.height();
        const double needed = TextLayout::requiredHeight(boxes[i].lines.size(),
                                                         boxes[i].font.pointSize, boxes[i].lineSet);
        // A box never shrinks: needed 26 against stored 20 grows it by 6, while needed 15 gives
        // growth 0 and keeps 20.
        const double growth = std::max(needed, stored) - stored;
        boxes[i].rect.setHeight(stored + growth);
        for (qsizetype j = 0; j < templates.size(); ++j) {
            if (j != i && growth > 0 && followsDirectly(templates, i, j))
                boxes[j].rect.translate(0, growth);
        }
    }
}
