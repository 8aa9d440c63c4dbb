#include "RenderFixture.h"

#include "engine/render/SpriteCache.h"

using namespace eng;
using namespace render_test;

namespace {

class SpriteTest : public RenderTest {
protected:
    SpriteCache cache{*renderer, DataDir()};
};

} // namespace

TEST_F(SpriteTest, PngSpriteDrawsUprightAroundItsPivotInWorldSpace) {
    const Sprite* s = cache.Load("quadrants");
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->GetTexture(), nullptr);
    EXPECT_EQ(s->Size(), (Vec2{0.08f, 0.08f})); // 8 pixels at 100 per unit
    // World to pixels, y up: one unit is 1000 pixels and the sprite sits at (100, 100).
    s->Draw(*renderer, renderer->YUp() * Affine2::Translate({100, 100}) * Affine2::Scale({1000, 1000}));
    // The same texture, pivot at the bottom-left corner, 40 pixels a unit wide, tinted.
    Sprite corner(*s->GetTexture(), s->Rect(), {0, 0}, 8);
    corner.Draw(*renderer, renderer->YUp() * Affine2::Translate({10, 10}) * Affine2::Scale({40, 40}),
                Color{1, 1, 0, 1});
    // Flipped left to right about its pivot, at the top-right corner.
    s->Draw(*renderer, renderer->YUp() * Affine2::Translate({180, 180}) * Affine2::Scale({-250, 250}));
    PixelBuffer px = Read();
    EXPECT_EQ(px.At(70, 70), Red);
    EXPECT_EQ(px.At(130, 70), Green);
    EXPECT_EQ(px.At(70, 130), Blue);
    EXPECT_EQ(px.At(130, 130), White);
    EXPECT_EQ(px.At(57, 100), Black);
    EXPECT_EQ(px.At(143, 100), Black);
    EXPECT_EQ(px.At(15, 185), Black);                   // blue under a yellow tint
    EXPECT_EQ(px.At(45, 185), (Rgba8{255, 255, 0, 255})); // white under it
    EXPECT_EQ(px.At(15, 155), Red);
    EXPECT_EQ(px.At(15, 148), Black);
    EXPECT_EQ(px.At(188, 12), Red); // red was top-left
    EXPECT_EQ(px.At(172, 12), Green);
    EXPECT_EQ(px.At(172, 28), White);
    EXPECT_EQ(px.At(188, 28), Blue);
}

TEST_F(SpriteTest, VectorSpriteDrawsItsFillsAndOutlines) {
    const Sprite* s = cache.Load("badge");
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->Picture(), nullptr);
    EXPECT_EQ(s->Size(), (Vec2{1, 1}));
    EXPECT_EQ(s->LocalBounds(), (PixelRect{-0.5f, -0.5f, 1, 1}));
    // The 100-unit picture at 150 pixels, centred: picture (x, y) lands on (25 + 1.5x, 175 - 1.5y).
    s->Draw(*renderer, renderer->YUp() * Affine2::Translate({100, 100}) * Affine2::Scale({150, 150}));
    PixelBuffer px = Read();
    EXPECT_EQ(px.At(70, 70), Red); // circle centre (30, 70), radius 30 pixels
    EXPECT_EQ(px.At(95, 70), Red);
    EXPECT_EQ(px.At(70, 43), Red);
    EXPECT_EQ(px.At(103, 70), Black);
    EXPECT_EQ(px.At(130, 130), Green); // polygon 50..90, pixels 100..160
    EXPECT_EQ(px.At(106, 130), Green);
    EXPECT_EQ(px.At(100, 130), Blue); // outline 9 pixels wide on the edge
    EXPECT_EQ(px.At(97, 130), Blue);
    EXPECT_EQ(px.At(130, 162), Blue);
    EXPECT_EQ(px.At(93, 130), Black);
    EXPECT_EQ(px.At(100, 100), Blue); // corner
}

TEST_F(SpriteTest, LoadsOncePerPathAndRefusesPathsLeavingTheRoot) {
    const Sprite* a = cache.Load("quadrants");
    EXPECT_EQ(cache.Load("./quadrants"), a);
    EXPECT_EQ(cache.Load("sub/../quadrants"), nullptr);
    LogCapture log;
    for (const char* bad : {"", "/etc/passwd", "\\x", "C:/x", "../render/quadrants", "a/../../b"}) {
        EXPECT_EQ(cache.Load(bad), nullptr) << bad;
        EXPECT_EQ(cache.Load(bad), nullptr) << bad;
    }
    EXPECT_EQ(log.Lines().size(), 6u);
}

TEST_F(SpriteTest, MissingAndBrokenPicturesAreNullAndLoggedOnce) {
    LogCapture log;
    EXPECT_EQ(cache.Load("Nowhere/Thing"), nullptr);
    EXPECT_EQ(cache.Load("Nowhere//Thing"), nullptr);
    EXPECT_EQ(cache.Load("broken"), nullptr);
    EXPECT_EQ(cache.Load("broken"), nullptr);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Count("Nowhere/Thing"), 1);
    EXPECT_EQ(log.Count("broken.vec.json: shapes[0].fil: unknown key"), 1);
}

