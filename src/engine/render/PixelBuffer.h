#pragma once
#include "engine/render/Rgba8.h"
#include <vector>

namespace eng {

/// Pixels read back from a render target: rows from the top, RGBA bytes.
struct PixelBuffer {
    int width = 0, height = 0;
    std::vector<Rgba8> pixels;
    /// The pixel at column x, row y counted from the top; x and y must be inside.
    const Rgba8& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

} // namespace eng
