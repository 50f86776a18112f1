#pragma once

#include "composition/textlayout.h"

#include <optional>

// How 自動縮小 sets the text of a box that does not fit it: a whole size, the
// glyph width (長體) and how the lines stand.
struct TextFit {
    int pointSize = 0;
    int stretch = 100;
    TextLayout::LineSet lines = TextLayout::LineSet::Spaced;
};

// The narrowest the glyphs are condensed to, in percent, and the step.
constexpr int NarrowestStretch = 60;
constexpr int StretchStep = 5;

// The setting to try after `fit`, in the order that keeps text largest: at
// each size the glyphs condensed step by step, then the lines set close and
// condensed the same way, then the next smaller size, down to `floor` (or to
// no smaller a styled size below it); nullopt after the last.
std::optional<TextFit> nextFit(const TextFit &fit, int floor);
