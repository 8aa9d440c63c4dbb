#pragma once
#include <string_view>
#include <vector>

#include "Picture.h"

namespace art {

/// A tiny font of our own for the game's bold words: each capital letter is a few centre
/// lines on a grid 6 units tall (the cap height), to be stroked thick with round ends.
class StrokeFont {
public:
    using Strokes = std::vector<std::vector<P>>;

    /// The strokes of a capital letter A..Z (lower case is raised to capitals), a space or
    /// '!'; nothing for any other character. Grid units, baseline y 0, left edge x 0.
    static const Strokes& Glyph(char c);
    /// The letter's width on the grid, without spacing.
    static double Width(char c);
    /// Lays out one line: the strokes of every letter, shifted into place, `gap` grid units
    /// between letters. `width` receives the line's width.
    static Strokes Line(std::string_view text, double gap, double* width = nullptr);
};

} // namespace art
