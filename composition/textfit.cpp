/*
 * Steps a TextFit to the next trial: narrower glyphs first, then close lines at full width, then
 * one point smaller with spaced lines.
 */
#include "composition/textfit.h"

std::optional<TextFit> nextFit(const TextFit &fit, int floor)
{
    // From 65 the next is 60; from 60, 55 would pass NarrowestStretch, so the lines change
    // instead.
    if (fit.stretch - StretchStep >= NarrowestStretch)
        return TextFit{fit.pointSize, fit.stretch - StretchStep, fit.lines};
    if (fit.lines == TextLayout::LineSet::Spaced)
        return TextFit{fit.pointSize, 100, TextLayout::LineSet::Close};
    if (fit.pointSize - 1 >= floor)
        return TextFit{fit.pointSize - 1, 100, TextLayout::LineSet::Spaced};
    return std::nullopt;
}
