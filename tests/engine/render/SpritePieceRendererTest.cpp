// The pieces of a broken picture: each draws only its part, and together they draw the whole.
#include "SceneRenderFixture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/SpritePieceRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VectorPicture.h"

using namespace eng;
using namespace render_test;

namespace {

// A 2 x 2 unit picture: a red left half and a green right half, pivot at the centre.
constexpr const char* HalvesJson = R"({"size": [200, 200], "pivot": [0.5, 0.5], "pixelsPerUnit": 100, "shapes": [
    {"type": "polygon", "points": [[0, 0], [100, 0], [100, 200], [0, 200]], "fill": "#FF0000"},
    {"type": "polygon", "points": [[100, 0], [200, 0], [200, 200], [100, 200]], "fill": "#00FF00"}]})";

class SpritePieceRendererTest : public SceneRenderTest {
protected:
    void SetUp() override {
        SceneRenderTest::SetUp();
        picture = std::make_unique<VectorPicture>(VectorPicture::Parse(HalvesJson, "halves"));
        sprite = std::make_unique<Sprite>(*picture);
        AddCamera({}, Color::Bytes(0, 0, 255));
    }
    // A piece of the picture at `at` (world), cut by `outline` (local units).
    SpritePieceRenderer* AddPiece(std::vector<Vec2> outline, Vec3 at = {}) {
        GameObject* go = CreateObject("piece");
        go->transform().SetPosition(at);
        auto* r = go->AddComponent<SpritePieceRenderer>();
        r->sprite = sprite.get();
        r->outline = std::move(outline);
        return r;
    }
    std::unique_ptr<VectorPicture> picture;
    std::unique_ptr<Sprite> sprite;
};

} // namespace

TEST_F(SpritePieceRendererTest, APieceDrawsOnlyInsideItsOutlineAndMovesWithItsObject) {
    // The lower right quarter, moved one unit right.
    AddPiece({{0, -1}, {1, -1}, {1, 0}, {0, 0}}, {1, 0, 0});
    PixelBuffer px = Frame();
    EXPECT_EQ(At(px, PixelOf({1.5f, -0.5f})), Green);
    EXPECT_EQ(At(px, PixelOf({1.5f, 0.5f})), Blue) << "the upper quarter is not this piece";
    EXPECT_EQ(At(px, PixelOf({0.5f, -0.5f})), Blue) << "the red half is not this piece";
}

TEST_F(SpritePieceRendererTest, PiecesTogetherDrawTheWholePicture) {
    GameObject* whole = CreateObject("whole");
    whole->AddComponent<SpriteRenderer>()->sprite = sprite.get();
    PixelBuffer expected = Frame();
    whole->SetActive(false);
    // Four uneven pieces, one of them a triangle: the cuts cross both colours.
    AddPiece({{-1, -1}, {0.3f, -1}, {-1, 0.4f}});
    AddPiece({{0.3f, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, 0.4f}});
    PixelBuffer pieces = Frame();
    // Pixels may differ only where an edge passes: the cut, or the picture's own border (drawn
    // whole, the picture is rasterised by another path).
    const Vec2 cutA{0.3f, -1}, cutB{-1, 0.4f};
    auto nearAnEdge = [&](Vec2 w) {
        const float tol = 1.5f / kPpu;
        const Vec2 d = cutB - cutA;
        const float t = std::clamp(Vec2::Dot(w - cutA, d) / Vec2::Dot(d, d), 0.0f, 1.0f);
        const bool onCut = (w - (cutA + d * t)).Length() < tol;
        const bool onBorder = std::abs(std::abs(w.x) - 1) < tol || std::abs(std::abs(w.y) - 1) < tol;
        return onCut || onBorder;
    };
    int differ = 0, elsewhere = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (expected.At(x, y) == pieces.At(x, y)) continue;
            ++differ;
            const Vec2 w{(x + 0.5f - kWidth * 0.5f) / kPpu, (kHeight * 0.5f - y - 0.5f) / kPpu};
            elsewhere += !nearAnEdge(w);
        }
    EXPECT_EQ(elsewhere, 0) << differ << " pixels differ";
    EXPECT_EQ(At(pieces, PixelOf({-0.6f, -0.6f})), Red);
    EXPECT_EQ(At(pieces, PixelOf({0.6f, 0.6f})), Green);
}

TEST_F(SpritePieceRendererTest, ATextureSpriteIsLoggedOnceAndNotDrawn) {
    LogCapture log;
    auto* piece = AddPiece({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    piece->sprite = SolidSprite(Red, 2);
    PixelBuffer px = Frame();
    Frame();
    EXPECT_EQ(At(px, PixelOf({0, 0})), Blue);
    EXPECT_EQ(log.Count("cannot be cut"), 1);
}
