#pragma once

#include <QString>

// Font of one text box: what the style panels choose, and the width the
// glyphs are set at when 自動縮小 condenses them.
struct TextStyle {
    QString family;
    int pointSize = 0; // whole points
    int color = 0; // Windows-style: red in the low byte; 536870911 is no colour
    int stretch = 100; // glyph width in percent of the face's own (長體 below 100)
};
