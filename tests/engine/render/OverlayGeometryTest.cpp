#include "SceneRenderFixture.h"

#include "engine/render/Material.h"
#include "engine/render/OverlayGeometry.h"
#include "engine/render/VectorPicture.h"

using namespace eng;
using namespace render_test;

namespace {

class OverlayGeometryTest : public SceneRenderTest {
protected:
    Renderer& R() { return system->renderer(); }
    /// Draws a mesh built in bottom-left screen pixels over a cleared frame and reads it back.
    PixelBuffer Show(const Mesh& mesh, Color clear = Color::Black()) {
        R().BeginFrame(clear);
        R().DrawMesh(mesh, R().YUp());
        return R().ReadPixels();
    }
    /// The pixel at bottom-left screen coordinates.
    static Rgba8 Up(const PixelBuffer& px, float x, float y) {
        return px.At(static_cast<int>(x), px.height - 1 - static_cast<int>(y));
    }
};

constexpr Rgba8 Dim{10, 10, 10, 255};

} // namespace

TEST_F(OverlayGeometryTest, SpotlightDimsEverythingButItsHole) {
    const PixelRect screen{0, 0, kWidth, kHeight};
    struct Case {
        Vec2 centre;
        float radius;
    } cases[] = {{{80, 160}, 40}, {{0, 0}, 70}, {{150, 300}, 400}, {{-100, 160}, 30}, {{80, 160}, 0}};
    for (const Case& c : cases) {
        Mesh mesh;
        AppendSpotlight(mesh, screen, c.centre, c.radius, Dim);
        PixelBuffer px = Show(mesh, Color::White());
        int wrong = 0;
        for (int y = 0; y < kHeight; y += 3)
            for (int x = 0; x < kWidth; x += 3) {
                Vec2 p{x + 0.5f, y + 0.5f};
                float d = Vec2::Distance(p, c.centre);
                if (std::fabs(d - c.radius) < 2) continue; // the rim is a polygon
                Rgba8 want = d < c.radius ? White : Dim;
                wrong += !(Up(px, p.x, p.y) == want);
            }
        EXPECT_EQ(wrong, 0) << "hole at " << c.centre.x << ", " << c.centre.y << " radius " << c.radius;
    }
    // Only the area is covered.
    Mesh part;
    AppendSpotlight(part, {20, 20, 60, 60}, {50, 50}, 10, Dim);
    PixelBuffer px = Show(part, Color::White());
    EXPECT_EQ(Up(px, 25, 25), Dim);
    EXPECT_EQ(Up(px, 50, 50), White);
    EXPECT_EQ(Up(px, 15, 25), White);
    EXPECT_EQ(Up(px, 85, 50), White);
}

TEST_F(OverlayGeometryTest, FrameIsEightVerticesAndEightTrianglesAroundItsTarget) {
    Mesh mesh;
    AppendFrame(mesh, {10, 10}, {150, 310}, {40, 100}, {90, 200}, Dim);
    EXPECT_EQ(mesh.positions.size(), 8u);
    EXPECT_EQ(mesh.indices.size(), 24u);
    PixelBuffer px = Show(mesh, Color::White());
    EXPECT_EQ(Up(px, 60, 150), White); // the opening
    EXPECT_EQ(Up(px, 20, 150), Dim);
    EXPECT_EQ(Up(px, 120, 150), Dim);
    EXPECT_EQ(Up(px, 60, 50), Dim);
    EXPECT_EQ(Up(px, 60, 250), Dim);
    EXPECT_EQ(Up(px, 5, 150), White); // outside the frame
    // No target: all covered. A target reaching past the frame is clamped to it.
    Mesh none, past;
    AppendFrame(none, {10, 10}, {150, 310}, {0, 0}, {0, 0}, Dim);
    AppendFrame(past, {10, 10}, {150, 310}, {100, -50}, {400, 100}, Dim);
    px = Show(none, Color::White());
    EXPECT_EQ(Up(px, 60, 150), Dim);
    EXPECT_EQ(Up(px, 11, 11), Dim);
    px = Show(past, Color::White());
    EXPECT_EQ(Up(px, 120, 50), White);
    EXPECT_EQ(Up(px, 120, 150), Dim);
    EXPECT_EQ(Up(px, 160, 50), White);
}

TEST_F(OverlayGeometryTest, FragmentsShowTheirPartOfTheSprite) {
    AddCamera();
    // Left half red, right half green: a 2-unit bitmap sprite and the same as a vector picture.
    PixelBuffer pic{10, 10, std::vector<Rgba8>(100, Red)};
    for (int y = 0; y < 10; ++y)
        for (int x = 5; x < 10; ++x) pic.pixels[y * 10 + x] = Green;
    textures.push_back(R().CreateTexture(pic));
    Sprite bitmap(*textures.back(), {0, 0, 10, 10}, {0.5f, 0.5f}, 5);
    VectorPicture vec = VectorPicture::Parse(R"({"size": [10, 10], "pixelsPerUnit": 5, "shapes": [
        {"type": "polygon", "points": [[0, 0], [5, 0], [5, 10], [0, 10]], "fill": "#FF0000"},
        {"type": "polygon", "points": [[5, 0], [10, 0], [10, 10], [5, 10]], "fill": "#00FF00"}]})", "halves");
    Sprite vector(vec);

    R().BeginFrame(Color::Black());
    Camera* cam = Camera::main();
    Affine2 toPixels = R().YUp() * cam->WorldToScreenAtPlane();
    // The right half of each sprite's square, drawn as a triangle and moved apart.
    const Vec2 piece[3] = {{0, -1}, {1, -1}, {1, 1}};
    const Vec2 uvs[3] = {{0.5f, 0}, {1, 0}, {1, 1}};
    DrawSpriteFragment(*system, bitmap, piece, uvs, toPixels * Affine2::Translate({-3, 0}));
    DrawSpriteFragment(*system, vector, piece, uvs, toPixels * Affine2::Translate({2, 0}));
    // The left half of the bitmap, drawn in its place, tinted.
    const Vec2 left[4] = {{-1, -1}, {0, -1}, {0, 1}, {-1, 1}};
    const Vec2 leftUv[4] = {{0, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}};
    DrawSpriteFragment(*system, bitmap, left, leftUv, toPixels * Affine2::Translate({0, 6}), Color{1, 1, 1, 1});
    PixelBuffer px = R().ReadPixels();
    EXPECT_EQ(At(px, PixelOf({-2.2f, -0.5f})), Green);
    EXPECT_EQ(At(px, PixelOf({-2.8f, 0.5f})), Black); // beyond the triangle's long side
    EXPECT_EQ(At(px, PixelOf({2.8f, -0.5f})), Green);
    EXPECT_EQ(At(px, PixelOf({-0.5f, 6})), Red);
    EXPECT_EQ(At(px, PixelOf({0.5f, 6})), Black);
}

TEST_F(OverlayGeometryTest, AdditiveBandAddsItsColourInsideTheImageOnly) {
    Material m;
    m.effect = MaterialEffect::AdditiveBand;
    m.SetColor("_FlowlightColor", Color::Bytes(100, 100, 0));
    m.SetFloat("_Power", 1);
    m.SetFloat("_Lengthlitandlar", 0.2f);
    m.SetFloat("_SkewRadio", 0);
    m.SetFloat("_MoveTime", 0.5f);
    R().BeginFrame(Color::Bytes(50, 50, 50));
    // The image: 100 x 100 pixels at (30, 30) from the top-left.
    Affine2 image = R().YUp() * Affine2{100, 0, 0, 100, 30, static_cast<float>(kHeight) - 130};
    DrawMaterialEffect(R(), m, image);
    PixelBuffer px = R().ReadPixels();
    EXPECT_EQ(px.At(80, 80), (Rgba8{150, 150, 50, 255})); // the band's middle, added
    EXPECT_EQ(px.At(60, 80), (Rgba8{50, 50, 50, 255}));
    // Swept to the start, a leaning band lies wholly left of the image: nothing outside it.
    m.SetFloat("_MoveTime", 0);
    m.SetFloat("_SkewRadio", 1);
    R().BeginFrame(Color::Bytes(50, 50, 50));
    DrawMaterialEffect(R(), m, image);
    auto untouched = [&] {
        PixelBuffer p = R().ReadPixels();
        return std::all_of(p.pixels.begin(), p.pixels.end(), [](Rgba8 c) { return c == Rgba8{50, 50, 50, 255}; });
    };
    EXPECT_TRUE(untouched());
    // Without the effect a material adds nothing.
    m.SetFloat("_MoveTime", 0.5f);
    m.effect = MaterialEffect::None;
    DrawMaterialEffect(R(), m, image);
    EXPECT_TRUE(untouched());
}
