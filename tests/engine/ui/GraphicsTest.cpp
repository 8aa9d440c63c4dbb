/*
 * The tests place images, texts and masks on the fixture's canvas, have UiSystem build a draw list
 * and check the commands in it, so no renderer is involved. The canvas shows 2/3 of a pixel per
 * unit on a 720 x 1280 screen, so its centre is pixel (360, 640) and y grows upwards; the expected
 * numbers follow from that. Most tests change a field and build a new list without running a frame
 * between. Masks are also checked through raycasts, which must agree with what is drawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"

using namespace eng;
using uitest::UiFixture;
using Kind = UiDrawCommand::Kind;

namespace {

class GraphicsTest : public UiFixture {
protected:
    // Each call starts from an empty list, so the result holds just the commands for the
    // components' state at that moment, with nothing left from an earlier call.
    UiDrawList Draw() {
        UiDrawList list;
        UiSystem::Get().BuildDrawList(list);
        return list;
    }
};

// Corner 0 is the lower left and corner 2 the one diagonally opposite; these two fix an upright
// rectangle, so corners 1 and 3 are not compared.
void ExpectRect(const std::array<Vec2, 4>& corners, UiRect expected, const std::string& what) {
    EXPECT_NEAR(corners[0].x, expected.xMin(), 1e-3f) << what;
    EXPECT_NEAR(corners[0].y, expected.yMin(), 1e-3f) << what;
    EXPECT_NEAR(corners[2].x, expected.xMax(), 1e-3f) << what;
    EXPECT_NEAR(corners[2].y, expected.yMax(), 1e-3f) << what;
}

// Edges are compared rather than origin and size, so both overloads test the same four numbers,
// with a tolerance for the thirds that the 2/3 scale brings in.
void ExpectRect(const UiRect& got, UiRect expected, const std::string& what) {
    EXPECT_NEAR(got.xMin(), expected.xMin(), 1e-3f) << what;
    EXPECT_NEAR(got.yMin(), expected.yMin(), 1e-3f) << what;
    EXPECT_NEAR(got.xMax(), expected.xMax(), 1e-3f) << what;
    EXPECT_NEAR(got.yMax(), expected.yMax(), 1e-3f) << what;
}

TEST_F(GraphicsTest, FilledImagesShowTheirShareAndClampTheAmount) {
    // 200 x 100 canvas units at the centre: 133.3 x 66.7 pixels around (360, 640).
    auto* img = MakeImage(canvas, "Bar", {0, 0}, {200, 100})->GetComponent<Image>();
    img->sprite = "UI/bar";
    img->type = Image::Type::Filled;
    img->fillMethod = Image::FillMethod::Horizontal;
    // In pixels the whole bar runs from x 293.33 to 426.67 and from y 606.67 to 673.33. A quarter
    // kept at the right therefore starts at 293.33 + 100 = 393.33 and is 33.33 wide.
    const float l = 360 - 200 / 3.0f, w = 400 / 3.0f, b = 640 - 100 / 3.0f, h = 200 / 3.0f;
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        int origin;
        float set, stored;
        bool drawn;
        UiRect pixels, uv;
    };
    // The texture rectangle is cut by the same share as the pixels, so a partial fill uncovers the
    // picture instead of squeezing it: a quarter from the right samples u from 0.75 to 1.
    const Case cases[] = {
        {"a quarter from the left", 0, 0.25f, 0.25f, true, {l, b, w / 4, h}, {0, 0, 0.25f, 1}},
        {"a quarter from the right", 1, 0.25f, 0.25f, true, {l + w * 0.75f, b, w / 4, h}, {0.75f, 0, 0.25f, 1}},
        {"above 1 shows full", 0, 1.7f, 1, true, {l, b, w, h}, {0, 0, 1, 1}},
        {"infinity shows full", 0, inf, 1, true, {l, b, w, h}, {0, 0, 1, 1}},
        {"NaN is empty", 0, nan, 0, false, {}, {}},
        {"negative is empty", 0, -0.5f, 0, false, {}, {}},
    };
    for (const Case& c : cases) {
        img->fillOrigin = c.origin;
        img->SetFillAmount(c.set);
        EXPECT_EQ(img->fillAmount(), c.stored) << c.name;
        UiDrawList list = Draw();
        // An empty fill must add no command at all, not a quad of zero width. The assertion also
        // stops the test before list[0] is read from a list of the wrong size.
        ASSERT_EQ(list.size(), c.drawn ? 1u : 0u) << c.name;
        if (!c.drawn) continue;
        EXPECT_EQ(list[0].kind, Kind::Quad);
        EXPECT_EQ(list[0].texture, (UiTexture{UiTexture::Source::Sprite, "UI/bar"}));
        ExpectRect(list[0].corners, c.pixels, c.name);
        ExpectRect(list[0].uv, c.uv, c.name);
    }
}

// RadialFillFan works in the unit square with (0, 0) at the bottom left. Vertex 0 is the centre,
// vertex 1 the point where the start direction meets the edge, then come the corners that are
// passed, and last the end point.
TEST_F(GraphicsTest, RadialFillsCutAPieOutOfTheRectangle) {
    using O = Image::Origin360;
    struct Case {
        const char* name;
        float amount;
        O origin;
        bool clockwise;
        std::vector<Vec2> fan;
    };
    // Clockwise from the bottom heads left: an eighth is 45 degrees and ends exactly on corner (0,
    // 0), which must appear once and not again as a separate end point. Three quarters from the
    // right pass three corners and end at the top, (0.5, 1).
    const Case cases[] = {
        {"an eighth reaches the corner", 0.125f, O::Bottom, true, {{0.5f, 0.5f}, {0.5f, 0}, {0, 0}}},
        {"a half from the bottom, clockwise", 0.5f, O::Bottom, true,
         {{0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {0, 1}, {0.5f, 1}}},
        {"a quarter from the top, counter-clockwise", 0.25f, O::Top, false, {{0.5f, 0.5f}, {0.5f, 1}, {0, 1}, {0, 0.5f}}},
        {"three quarters from the right, clockwise", 0.75f, O::Right, true,
         {{0.5f, 0.5f}, {1, 0.5f}, {1, 0}, {0, 0}, {0, 1}, {0.5f, 1}}},
    };
    for (const Case& c : cases) {
        std::vector<Vec2> fan = Image::RadialFillFan(c.amount, c.origin, c.clockwise);
        ASSERT_EQ(fan.size(), c.fan.size()) << c.name;
        for (size_t i = 0; i < fan.size(); ++i) {
            EXPECT_NEAR(fan[i].x, c.fan[i].x, 1e-5f) << c.name << " vertex " << i;
            EXPECT_NEAR(fan[i].y, c.fan[i].y, 1e-5f) << c.name << " vertex " << i;
        }
    }

    // Drawn with a sprite, the fan becomes a mesh over the image's pixels with matching texture
    // coordinates.
    auto* ring = MakeImage(canvas, "GatlingCircle", {0, 0}, {300, 300})->GetComponent<Image>();
    ring->sprite = "UI/Kit/glow";
    // Fill method, origin and direction are left alone, so the checks below also pin the defaults:
    // a radial fill from the bottom, clockwise.
    ring->type = Image::Type::Filled;
    ring->SetFillAmount(0.5f);
    UiDrawList list = Draw();
    ASSERT_EQ(list.size(), 1u);
    const UiDrawCommand& m = list[0];
    ASSERT_EQ(m.kind, Kind::Mesh);
    // Five fan vertices give three triangles, all sharing vertex 0, the centre.
    EXPECT_EQ(m.indices, (std::vector<int>{0, 1, 2, 0, 2, 3, 0, 3, 4}));
    // 300 units are 200 pixels, so the image reaches 100 pixels from the centre. Vertex 2 is the
    // bottom-left corner: 360 - 100 = 260 and 640 - 100 = 540.
    EXPECT_NEAR(m.vertices[2].position.x, 260, 1e-3f);
    EXPECT_NEAR(m.vertices[2].position.y, 540, 1e-3f);
    EXPECT_EQ(m.vertices[2].uv, Vec2(0, 0));

    // A plain colour has no picture to uncover: its fill is a pie of the round disc, from the
    // start direction round by the amount, every rim point on the circle.
    ring->sprite.clear();
    UiDrawList plain = Draw();
    ASSERT_EQ(plain.size(), 1u);
    const std::vector<UiVertex>& v = plain[0].vertices;
    ASSERT_GE(v.size(), 19u) << "a half circle in steps of at most 10 degrees";
    const Vec2 centre = v[0].position;
    // Vertex 0 is the hub, so the rim starts at index 1. The radius is half of the image's 200
    // pixels.
    for (size_t i = 1; i < v.size(); ++i) EXPECT_NEAR((v[i].position - centre).Length(), 100, 0.01f) << i;
    EXPECT_NEAR(v[1].position.x, centre.x, 1e-3f);
    EXPECT_LT(v[1].position.y, centre.y) << "from the bottom";
    EXPECT_NEAR(v.back().position.x, centre.x, 1e-3f);
    EXPECT_GT(v.back().position.y, centre.y) << "half way round, at the top";
}

TEST_F(GraphicsTest, TextIsDrawnAsAlignedColourRuns) {
    GameObject* go = MakeRect(canvas, "Label", {0, 0}, {300, 100});
    auto* t = go->AddComponent<Text>();
    // The line break and the colour tag split this into three runs, "ab", "c" and "d", and each
    // run becomes a command of its own.
    t->text = "ab\n<color=#FF0000>c</color>d";
    t->fontSize = 30;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = {1, 1, 1, 0.5f};
    // At 2/3 of a pixel per unit the size is 20 px: the stand-in measure gives 12 px per glyph and
    // 23.4 px lines.
    UiDrawList list = Draw();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].kind, Kind::Text);
    EXPECT_EQ(list[0].text, "ab");
    EXPECT_EQ(list[0].pixelSize, 20);
    // "ab" is 2 x 12 = 24 pixels wide, so centring puts its left edge at 360 - 12 = 348. Two lines
    // are 46.8 pixels tall, so the first has its top 23.4 above 640 and the second has its top at
    // 640.
    EXPECT_NEAR(list[0].rect.xMin(), 348, 1e-3f);
    EXPECT_NEAR(list[0].rect.yMax(), 640 + 23.4f, 1e-3f);
    EXPECT_NEAR(list[0].rect.width, 24, 1e-3f);
    EXPECT_NEAR(list[0].rect.height, 23.4f, 1e-3f);
    EXPECT_EQ(list[1].text, "c");
    // The tag replaces the colour, but the text's own alpha of 0.5 still applies, so a faded label
    // fades its tagged parts too.
    EXPECT_EQ(list[1].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_NEAR(list[1].rect.xMin(), 348, 1e-3f);
    EXPECT_NEAR(list[1].rect.yMax(), 640, 1e-3f);
    EXPECT_EQ(list[2].text, "d");
    // "d" follows "c" on the same line, one 12-pixel glyph on from 348.
    EXPECT_NEAR(list[2].rect.xMin(), 360, 1e-3f);
    EXPECT_EQ(list[2].color, t->color);

    // The measure is the renderer's to give; right and bottom alignment follow it.
    UiSystem::Get().SetTextMeasure([](std::string_view s, int px) { return Vec2(s.size() * px * 0.5f, px); });
    t->text = "abcd";
    t->alignment = TextAnchor::LowerRight;
    list = Draw();
    ASSERT_EQ(list.size(), 1u);
    // With this measure "abcd" at 20 pixels is 4 x 10 = 40 wide and 20 tall. The box's right edge
    // is at 360 + 100 = 460, and its bottom is 33.3 pixels below 640.
    EXPECT_NEAR(list[0].rect.xMin(), 460 - 40, 1e-3f);
    EXPECT_NEAR(list[0].rect.yMax(), 640 - 100 / 3.0f + 20, 1e-3f);

    // A hidden (scaled to nothing) text draws nothing.
    go->transform().SetLocalScale({0, 0, 1});
    EXPECT_EQ(Draw().size(), 0u);
}

TEST_F(GraphicsTest, AnUnsupportedTagIsLoggedOnce) {
    LogCapture cap;
    for (const char* name : {"A", "B"}) {
        auto* t = MakeRect(canvas, name, {0, 0}, {100, 100})->AddComponent<Text>();
        t->text = "<i>slanted</i>";
    }
    // Two texts drawn twice give four occasions to log the same tag.
    Draw();
    Draw();
    const std::string& log = cap.Text();
    size_t first = log.find("<i>");
    ASSERT_NE(first, std::string::npos);
    // The search resumes just past the first hit, so a second report, from the other text or the
    // other draw, would be found.
    EXPECT_EQ(log.find("tag <i>", first + 1), std::string::npos);
}

TEST_F(GraphicsTest, NestedMasksIntersectForDrawingAndTouches) {
    GameObject* outer = MakeRect(canvas, "Outer", {0, 0}, {200, 200});
    outer->AddComponent<RectMask2D>();
    GameObject* inner = MakeRect(outer, "Inner", {100, 100}, {200, 200});
    inner->AddComponent<Image>()->sprite = "mask";
    inner->AddComponent<Mask>()->showMaskGraphic = false;
    // Big is centred on the canvas again, since its offset cancels Inner's, and spans -200 to 200
    // both ways. It covers all the points probed below, so a miss there comes from the masks
    // alone.
    GameObject* big = MakeImage(inner, "Big", {-100, -100}, {400, 400});
    big->GetComponent<Image>()->sprite = "big";

    UiDrawList list = Draw();
    // The expected order is push, push, picture, pop, pop: each clip stays open around the
    // children of its mask and is closed again after them.
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0].kind, Kind::PushClip);
    ExpectRect(list[0].clip, UiRect::MinMax(Screen({-100, -100}), Screen({100, 100})), "outer clip");
    EXPECT_EQ(list[1].kind, Kind::PushClip) << "the inner mask hides its own graphic";
    // Outer spans -100 to 100 and Inner 0 to 200, so the second clip is their overlap, 0 to 100.
    // The command carries the clip already intersected, not Inner's own rectangle.
    ExpectRect(list[1].clip, UiRect::MinMax(Screen({0, 0}), Screen({100, 100})), "intersection");
    EXPECT_EQ(list[2].texture.name, "big");
    EXPECT_EQ(list[3].kind, Kind::PopClip);
    EXPECT_EQ(list[4].kind, Kind::PopClip);

    auto hits = [&](Vec2 p) {
        std::vector<std::string> names;
        for (auto& r : UiSystem::Get().RaycastAll(Screen(p))) names.push_back(r.object()->name());
        return names;
    };
    // Hits are listed front to back. Inner still takes the touch although its graphic is not
    // drawn; hiding a mask's graphic must not make it transparent to touches.
    EXPECT_EQ(hits({50, 50}), (std::vector<std::string>{"Big", "Inner"}));
    EXPECT_TRUE(hits({-50, -50}).empty()) << "inside the outer clip only";
    EXPECT_TRUE(hits({150, 150}).empty()) << "inside the inner mask but outside the outer one";
}

TEST_F(GraphicsTest, ImagesCarryMaterialsRenderTargetsAndNativeSizes) {
    GameObject* go = MakeImage(canvas, "Shine", {0, 0}, {100, 100});
    auto* img = go->GetComponent<Image>();
    UiMaterial flow;
    flow.shader = "UI/Unlit/AddFlowTex";
    flow.SetFloat("_MoveTime", 0.25f);
    img->SetMaterial(flow);
    UiDrawList list = Draw();
    ASSERT_EQ(list.size(), 1u);
    // A command has a material only while the image has one; the null pointer after ClearMaterial
    // stands for ordinary drawing.
    ASSERT_NE(list[0].material, nullptr);
    EXPECT_EQ(list[0].material->Get<float>("_MoveTime"), 0.25f);
    img->ClearMaterial();
    EXPECT_EQ(Draw()[0].material, nullptr);

    auto* raw = MakeRect(canvas, "Preview", {0, 0}, {100, 100})->AddComponent<RawImage>();
    raw->texture = "HeroPreview";
    raw->uvRect = {0.25f, 0, 0.5f, 1};
    list = Draw();
    ASSERT_EQ(list.size(), 2u);
    // The source is part of the texture's identity: a RawImage names a render target, where an
    // Image names a sprite.
    EXPECT_EQ(list[1].texture, (UiTexture{UiTexture::Source::RenderTarget, "HeroPreview"}));
    EXPECT_EQ(list[1].uv, (UiRect{0.25f, 0, 0.5f, 1}));

    auto* rt = go->GetComponent<RectTransform>();
    // Pulling the anchors apart makes sizeDelta an offset from the stretched size. SetNativeSize
    // then has to bring the anchors together as well, or a sizeDelta of 64 x 32 would not give a
    // rectangle of 64 x 32.
    rt->SetAnchorMax({1, 1});
    img->sprite = "UI/coin";
    {
        LogCapture quiet;
        img->SetNativeSize();
        EXPECT_TRUE(quiet.Contains("no native size"));
    }
    EXPECT_EQ(rt->sizeDelta(), Vec2(100, 100)) << "no sprite sizes known: nothing changes";
    UiSystem::Get().SetSpriteSizeLookup([](const std::string& p) -> std::optional<Vec2> {
        if (p == "UI/coin") return Vec2{64, 32};
        // An empty optional tells the caller that this sprite's size is unknown.
        return std::nullopt;
    });
    img->SetNativeSize();
    EXPECT_EQ(rt->sizeDelta(), Vec2(64, 32));
    EXPECT_EQ(rt->anchorMax(), rt->anchorMin());
    EXPECT_EQ(rt->rect().size(), Vec2(64, 32));
}

} // namespace
