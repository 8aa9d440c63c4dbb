#pragma once

namespace eng {

/// Size of the screen the game is shown on, in pixels, with the game's convention of a bottom-left
/// origin and y up. The render system keeps it equal to its renderer's logical size; before any
/// renderer exists it reads as the reference canvas (720 x 1280), so logic run without drawing
/// still converts sensibly. Tests may set any size, zero included.
class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

} // namespace eng
