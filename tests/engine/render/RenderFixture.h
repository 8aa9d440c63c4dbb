#pragma once
#include "engine/core/Log.h"
// Shared by the render tests: a small headless target and a capture of the log.
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace eng {
inline void PrintTo(const Rgba8& c, std::ostream* os) {
    *os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
} // namespace eng

namespace render_test {

inline constexpr eng::Rgba8 Black{0, 0, 0, 255};
inline constexpr eng::Rgba8 White{255, 255, 255, 255};
inline constexpr eng::Rgba8 Red{255, 0, 0, 255};
inline constexpr eng::Rgba8 Green{0, 255, 0, 255};
inline constexpr eng::Rgba8 Blue{0, 0, 255, 255};

inline std::string DataDir() { return std::string(RICOCHET_TEST_DATA) + "/render"; }

using eng::LogCapture;

/// A 200 x 200 headless target cleared to black at the start of each test.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override { renderer->BeginFrame(eng::Color::Black()); }
    eng::PixelBuffer Read() { return renderer->ReadPixels(); }
    /// How many pixels inside `rect` (whole pixels) have colour `c`.
    static int CountIn(const eng::PixelBuffer& px, eng::Rgba8 c, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += px.At(x, y) == c;
        return n;
    }
    static int Count(const eng::PixelBuffer& px, eng::Rgba8 c) { return CountIn(px, c, 0, 0, px.width, px.height); }

    std::unique_ptr<eng::Renderer> renderer = eng::Renderer::Headless(200, 200);
};

} // namespace render_test
