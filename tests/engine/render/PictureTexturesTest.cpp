// Pictures drawn from the textures the renderer keeps of them: the same pixels as their triangles,
// made once per drawn size, kept while drawn.
#include "RenderFixture.h"

#include "engine/render/PictureTextures.h"
#include "engine/render/Texture.h"
#include "engine/render/VectorPicture.h"

#include <cstdlib>

using namespace eng;
using namespace render_test;

namespace {

// A 100-unit square picture: a red box, a half-transparent white disc reaching past the box but not
// past the artboard, and a blue outline on the artboard's edge, half of it outside the artboard.
const char* kPicture = R"({
  "size": [100, 100],
  "shapes": [
    {"type": "roundedBox", "center": [50, 50], "size": [60, 60], "radius": 8, "fill": "#D02020"},
    {"type": "circle", "center": [62, 40], "radius": 30, "fill": "#FFFFFF80"},
    {"type": "polygon", "points": [[0, 0], [100, 0], [100, 100], [0, 100]],
     "outline": {"color": "#2040F0", "width": 10}}
  ]
})";

class PictureTexturesTest : public RenderTest {
protected:
    VectorPicture picture = VectorPicture::Parse(kPicture, "test.vec.json");
    PictureTextures& kept = renderer->Pictures();

    // Draws the picture one way and then the other over the same grey, and says in how many
    // pixels the two differ by more than `tolerance` in some channel.
    int Differing(const Affine2& toPixels, Color tint, int tolerance = 6) {
        Color grey = Color::Bytes(90, 120, 60);
        renderer->BeginFrame(grey);
        picture.DrawTriangles(*renderer, toPixels, tint);
        PixelBuffer triangles = Read();
        renderer->BeginFrame(grey);
        picture.Draw(*renderer, toPixels, tint);
        PixelBuffer copied = Read();
        int n = 0;
        for (size_t i = 0; i < copied.pixels.size(); ++i) {
            Rgba8 a = copied.pixels[i], b = triangles.pixels[i];
            n += std::abs(a.r - b.r) > tolerance || std::abs(a.g - b.g) > tolerance || std::abs(a.b - b.b) > tolerance;
        }
        return n;
    }
};

} // namespace

TEST_F(PictureTexturesTest, LooksLikeItsTrianglesUprightTurnedMirroredAndTinted) {
    const Affine2 place = renderer->YUp() * Affine2::Translate({100, 100});
    struct Case {
        const char* what;
        Affine2 toPixels;
        Color tint;
        // Pixels along edges (about 1400 here), where a copy may fall a pixel off the triangles:
        // turned, or mirrored (SDL's triangles round every edge down, so mirrored edges round the
        // other way).
        int allowed;
    };
    const Case cases[] = {
        {"upright, on whole pixels", place * Affine2::Translate({-60, -60}) * Affine2::Scale({1.2f, 1.2f}), Color::White(), 0},
        // Rasterised for its place to a quarter pixel: only edges within an eighth of a pixel
        // corner may fall the other way.
        {"upright, between pixels", place * Affine2::Translate({-60.3f, -59.6f}) * Affine2::Scale({1.2f, 1.2f}), Color::White(), 140},
        {"stretched", place * Affine2::Translate({-80, -40}) * Affine2::Scale({1.6f, 0.8f}), Color::White(), 0},
        {"mirrored", place * Affine2::Translate({60, -60}) * Affine2::Scale({-1.2f, 1.2f}), Color::White(), 1400},
        {"turned", place * Affine2::Rotate(30) * Affine2::Translate({-50, -50}), Color::White(), 1400},
        {"half-turned", place * Affine2::Rotate(180) * Affine2::Translate({-60, -60}) * Affine2::Scale({1.2f, 1.2f}), Color::White(), 1400},
        {"tinted and faded", place * Affine2::Translate({-50, -50}), Color{0.5f, 1, 0.8f, 0.6f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_LE(Differing(c.toPixels, c.tint), c.allowed);
    }
}

TEST_F(PictureTexturesTest, TranslucentShapesOverNothingKeepTheirOwnColour) {
    // Blending onto an empty texture darkens translucent colours unless the alpha is divided out.
    VectorPicture glass = VectorPicture::Parse(
        R"({"size": [20, 20], "shapes": [{"type": "roundedBox", "center": [10, 10], "size": [20, 20],
            "radius": 0, "fill": "#FFFFFF80"}]})",
        "glass.vec.json");
    glass.Draw(*renderer, renderer->YUp() * Affine2::Translate({50, 50}) * Affine2::Scale({2, 2}));
    PixelBuffer px = Read();
    EXPECT_NEAR(px.At(70, 130).r, 128, 2); // half white over black
    EXPECT_EQ(px.At(70, 130).r, px.At(70, 130).b);
}

TEST_F(PictureTexturesTest, ShapesReachingPastTheArtboardAreDrawn) {
    // The outline's outer half lies outside the artboard, from -5 to 0 picture units.
    picture.Draw(*renderer, renderer->YUp() * Affine2::Translate({50, 50}));
    PixelBuffer px = Read();
    EXPECT_EQ(px.At(47, 100), (Rgba8{0x20, 0x40, 0xF0, 255}));
    EXPECT_EQ(px.At(100, 153), (Rgba8{0x20, 0x40, 0xF0, 255}));
    EXPECT_EQ(px.At(43, 100), Black);
}

TEST_F(PictureTexturesTest, RasterisedOncePerSizeTintAndMappingNotPerPlaceOrTurn) {
    const Affine2 at = renderer->YUp() * Affine2::Translate({100, 100});
    picture.Draw(*renderer, at * Affine2::Translate({-50, -50}));
    const auto first = kept.Rasterised();
    // Moved by whole pixels across frames: the same texture. Turned by any angle or mirrored:
    // one more, shared by all of them.
    for (int frame = 0; frame < 5; ++frame) {
        renderer->BeginFrame(Color::Black());
        picture.Draw(*renderer, at * Affine2::Translate({frame * 3.0f, -frame * 2.0f}) * Affine2::Translate({-50, -50}));
        for (float angle : {17.0f, 90.0f, 200.0f})
            picture.Draw(*renderer, at * Affine2::Translate({frame * 3.7f, 0}) * Affine2::Rotate(angle) *
                                        Affine2::Translate({-50, -50}));
        picture.Draw(*renderer, at * Affine2::Scale({-1, 1}) * Affine2::Translate({-50, -50}));
    }
    EXPECT_EQ(kept.Rasterised(), first + 1);
    // Upright between pixels, it is rasterised for where it falls, in quarters of a pixel: at
    // most sixteen textures however it moves, then none.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 40; ++i)
            picture.Draw(*renderer, at * Affine2::Translate({i * 0.37f, i * 0.61f}) * Affine2::Translate({-50, -50}));
    EXPECT_LE(kept.Rasterised(), first + 1 + 15);
    const auto settled = kept.Rasterised();
    for (int i = 0; i < 40; ++i)
        picture.Draw(*renderer, at * Affine2::Translate({i * 1.37f, i * 2.61f}) * Affine2::Translate({-50, -50}));
    EXPECT_EQ(kept.Rasterised(), settled);

    const auto before = kept.Rasterised();
    picture.Draw(*renderer, at * Affine2::Scale({1.5f, 1.5f}));
    EXPECT_EQ(kept.Rasterised(), before + 1) << "a new size";
    picture.Draw(*renderer, at, Color{1, 0, 0, 1});
    EXPECT_EQ(kept.Rasterised(), before + 2) << "a new tint";
    PictureMapping squeeze{{1, 2, 3}, {100, 50}, [](Vec2 p) { return Vec2{p.x, p.y * 0.5f}; }};
    renderer->DrawPicture(picture, at, Color::White(), &squeeze);
    EXPECT_EQ(kept.Rasterised(), before + 3) << "a mapping";
    renderer->DrawPicture(picture, at, Color::White(), &squeeze);
    EXPECT_EQ(kept.Rasterised(), before + 3);

    // A second picture with the same shapes is its own picture.
    VectorPicture twin = VectorPicture::Parse(kPicture, "twin.vec.json");
    twin.Draw(*renderer, at);
    EXPECT_EQ(kept.Rasterised(), before + 4);
}

TEST_F(PictureTexturesTest, AMappingReshapesThePointsBeforeTheyAreRasterised) {
    // Halves the picture's height: the mapped copy covers what the mapped triangles would.
    PictureMapping squeeze{{7}, {100, 50}, [](Vec2 p) { return Vec2{p.x, p.y * 0.5f}; }};
    const Affine2 at = renderer->YUp() * Affine2::Translate({50, 50});
    renderer->DrawPicture(picture, at, Color::White(), &squeeze);
    PixelBuffer px = Read();
    EXPECT_EQ(px.At(100, 100), (Rgba8{0x20, 0x40, 0xF0, 255})); // the top edge, 50 pixels up
    EXPECT_EQ(px.At(100, 148), (Rgba8{0x20, 0x40, 0xF0, 255})); // the bottom edge stays
    EXPECT_EQ(px.At(100, 94), Black);
    EXPECT_EQ(px.At(100, 50), Black); // where the top edge was before
}

TEST_F(PictureTexturesTest, TexturesNotDrawnForAWhileGo) {
    const Affine2 at = renderer->YUp() * Affine2::Translate({100, 100});
    picture.Draw(*renderer, at);
    picture.Draw(*renderer, at * Affine2::Scale({0.5f, 0.5f}));
    ASSERT_EQ(kept.Count(), 2u);
    EXPECT_EQ(kept.Bytes() > 0, true);
    for (int frame = 0; frame < PictureTextures::kKeptFrames + 2; ++frame) {
        renderer->BeginFrame(Color::Black());
        picture.Draw(*renderer, at); // the full size stays in use
    }
    EXPECT_EQ(kept.Count(), 1u);
}

TEST_F(PictureTexturesTest, LargeTranslucentFillsLookLikeSmallOnes) {
    // A large fill is a copy of a kept texture of its colour; a small one blends directly.
    Color dim{0.1f, 0.2f, 0.3f, 0.4f};
    renderer->FillRect({10.4f, 10.7f, 150.2f, 120.5f}, dim);
    renderer->FillRect({170, 170, 10, 10}, dim);
    PixelBuffer px = Read();
    for (Rgba8 c : {px.At(100, 100), px.At(175, 175)}) {
        EXPECT_NEAR(c.r, 10, 3);
        EXPECT_NEAR(c.g, 20, 3);
        EXPECT_NEAR(c.b, 31, 3);
    }
    // Covers from the pixel each edge falls in to the one before the far edge, as SDL's triangles.
    EXPECT_EQ(CountIn(px, px.At(100, 100), 0, 0, 200, 165), 150 * 121);

    // On a transparent render target, where the alpha left behind is part of the picture.
    auto target = renderer->CreateTarget(180, 180);
    ASSERT_NE(target, nullptr);
    renderer->PushTarget(*target);
    renderer->FillRect({0, 0, 150, 150}, dim);
    renderer->FillRect({160, 160, 10, 10}, dim);
    PixelBuffer onTarget = Read();
    renderer->PopTarget();
    Rgba8 large = onTarget.At(70, 70), small = onTarget.At(165, 165);
    EXPECT_NEAR(large.a, small.a, 3);
    EXPECT_NEAR(large.a, 102, 3);
    EXPECT_NEAR(large.b, small.b, 3);
}

TEST(PictureTexturesLarge, OpaqueTranslucentAndEmptyPartsOfALargePictureAllShow) {
    // Large pictures are copied in parts (opaque ones without blending, empty ones left out);
    // every part must land where the whole would, up to the picture's last, partial rows and
    // columns.
    auto renderer = Renderer::Headless(420, 420);
    VectorPicture pic = VectorPicture::Parse(
        R"({"size": [397, 389], "shapes": [
              {"type": "roundedBox", "center": [150, 250], "size": [300, 278], "radius": 0, "fill": "#3060C0"},
              {"type": "roundedBox", "center": [198.5, 40], "size": [397, 80], "radius": 0, "fill": "#00000040"},
              {"type": "circle", "center": [350, 340], "radius": 45, "fill": "#F0E040"}]})",
        "large.vec.json");
    const Affine2 at = renderer->YUp() * Affine2::Translate({11, 13});
    renderer->BeginFrame(Color::Bytes(200, 40, 40));
    pic.DrawTriangles(*renderer, at);
    PixelBuffer triangles = renderer->ReadPixels();
    renderer->BeginFrame(Color::Bytes(200, 40, 40));
    pic.Draw(*renderer, at);
    PixelBuffer copied = renderer->ReadPixels();
    int differing = 0;
    for (size_t i = 0; i < copied.pixels.size(); ++i) {
        Rgba8 a = copied.pixels[i], b = triangles.pixels[i];
        differing += std::abs(a.r - b.r) > 6 || std::abs(a.g - b.g) > 6 || std::abs(a.b - b.b) > 6;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(copied.At(13 + 380, 420 - 13 - 340), (Rgba8{0xF0, 0xE0, 0x40, 255})); // in the last column
    EXPECT_EQ(copied.At(13 + 380, 420 - 13 - 200), (Rgba8{200, 40, 40, 255}));     // empty there
}

TEST_F(PictureTexturesTest, TintedCopiesAreKeptForTintsThatHoldAndFadesAreModulated) {
    // A texture in a held tint is drawn from a copy with the tint in it, made once; a tint that
    // changes every frame is drawn with SDL's modulation and makes no copies. Both look alike.
    PixelBuffer white{20, 20, std::vector<Rgba8>(400, White)};
    auto texture = renderer->CreateTexture(white);
    ASSERT_NE(texture, nullptr);
    const PixelRect whole{0, 0, 20, 20};
    const auto made = kept.Rasterised();
    for (int frame = 0; frame < 4; ++frame) {
        renderer->BeginFrame(Color::Black());
        renderer->DrawTexture(*texture, whole, PixelRect{10, 10, 20, 20}, Color{1, 0.5f, 0, 1});
        renderer->DrawTexture(*texture, whole, PixelRect{40, 10, 20, 20}, Color{0, 1, 0, 0.1f + 0.2f * frame});
    }
    PixelBuffer px = Read();
    EXPECT_EQ(kept.Rasterised(), made + 2) << "the held tint once, the fade only when first seen";
    EXPECT_NEAR(px.At(15, 15).r, 255, 1);
    EXPECT_NEAR(px.At(15, 15).g, 128, 2);
    EXPECT_EQ(px.At(15, 15).b, 0);
    EXPECT_NEAR(px.At(45, 15).g, 0.7f * 255, 3);
    EXPECT_EQ(px.At(45, 15).r, 0);
}

TEST(PictureTexturesWindow, PicturesAreRasterisedForTheWindowsRealPixels) {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
    auto r = Renderer::Windowed("picture test");
    r->SetFullscreen(true);
    r->BeginFrame(Color::Black());
    Vec2 scale = r->OutputScale();
    ASSERT_LT(scale.x, 0.9f) << "the dummy display is smaller than the logical picture";
    VectorPicture box = VectorPicture::Parse(
        R"({"size": [200, 100], "shapes": [{"type": "roundedBox", "center": [100, 50], "size": [200, 100],
            "radius": 0, "fill": "#30C060"}]})",
        "box.vec.json");
    box.Draw(*r, r->YUp() * Affine2::Translate({100, 100}));
    // One texture, as many pixels as the window shows the box with, not the logical 200 x 100.
    EXPECT_EQ(r->Pictures().Count(), 1u);
    double expected = std::round(200 * scale.x) * std::round(100 * scale.y) * 4;
    EXPECT_NEAR(static_cast<double>(r->Pictures().Bytes()), expected, expected * 0.05);
    r->EndFrame();
}
