/*
 * Checks how a RectTransform turns anchors, pivot, size delta and anchored position into a place,
 * and how it reads that place back. The tests build small trees under the fixture's canvas, mostly
 * below one parent whose edges lie at x -200..200 and y -100..100, and compare the results with
 * numbers worked by hand. The transform's local position is the stored state and the anchored
 * position is worked out from it, so several tests write one and read the other. The last test
 * builds its tree from JSON and covers objects that have not woken yet.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UiFixture.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Scene.h"

using namespace eng;
using uitest::UiFixture;

namespace {

class RectTransformTest : public UiFixture {
protected:
    /// A 400 x 200 rectangle at the canvas centre.
    GameObject* Parent() { return MakeRect(canvas, "Parent", {0, 0}, {400, 200}); }
};

/// Both anchors at `anchor` and the pivot at `pivot`.
void Pin(RectTransform* rt, Vec2 anchor, Vec2 pivot) {
    // With equal anchors the span between them is zero, so the size delta is the whole size and
    // resizing the parent cannot stretch the rectangle. Callers set the anchored position
    // afterwards, which places the pivot relative to the new anchor point.
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetPivot(pivot);
}

// `what` names the case in the failure text, which matters where one loop checks many rows.
void ExpectNear(Vec2 a, Vec2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

TEST_F(RectTransformTest, CornersFollowAnchorsPivotAndSize) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Vec2 bottomLeft, topRight;
    };
    // The size is the anchor span times the parent's size, plus sizeDelta: in the margin row 400 -
    // 20 by 200 - 20 gives 380 x 180, hence corners at 190 and 90 either side. In the last row the
    // anchor point is (200, -100), so the pivot lands at (140, -70), and half of 100 x 40 on each
    // side gives (90, -90) to (190, -50).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-40, -5}, {60, 45}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {100, 50}, {-195, 45}, {-95, 95}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-190, -90}, {190, 90}},
        {"stretched across, pivot bottom-right", {0, 0.5f}, {1, 0.5f}, {1, 0}, {0, 0}, {0, 40}, {-200, 0}, {200, 40}},
        {"bottom-right corner", {1, 0}, {1, 0}, {0.5f, 0.5f}, {-60, 30}, {100, 40}, {90, -90}, {190, -50}},
    };
    GameObject* parent = Parent();
    for (const Case& c : cases) {
        GameObject* go = CreateObject(c.name, parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchored);
        auto corners = rt->GetWorldCorners();
        // Index 0 is the bottom-left corner and index 2 the top-right. The parent sits unscaled at
        // the origin, so world coordinates equal coordinates in the parent.
        ExpectNear(corners[0].xy(), c.bottomLeft, c.name);
        ExpectNear(corners[2].xy(), c.topRight, c.name);
        // Reading the offset back checks the inverse path, from the stored position to the
        // anchored one.
        ExpectNear(rt->anchoredPosition(), c.anchored, c.name);
    }
}

TEST_F(RectTransformTest, WorldCornersCarryTheTransformsRotationAndScale) {
    GameObject* parent = Parent();
    parent->transform().SetLocalScale({0.5f, 0.5f, 1});
    GameObject* go = MakeRect(parent, "Child", {100, 0}, {40, 20});
    go->transform().SetLocalEulerAngles({0, 0, 90});
    auto c = go->GetComponent<RectTransform>()->GetWorldCorners();
    // Pivot at (50, 0) in the world; the 40 x 20 rectangle turned a quarter and halved.
    ExpectNear(c[0].xy(), {55, -10}, "bottom-left");
    // The corner starts at (-20, 10) from the pivot; the quarter turn makes that (-10, -20), the
    // parent's scale halves it to (-5, -10), and the pivot adds (50, 0).
    ExpectNear(c[1].xy(), {50 - 5, -10}, "top-left");
    ExpectNear(c[2].xy(), {45, 10}, "top-right");
}

TEST_F(RectTransformTest, TransformIsTheTruthAndAnchoredPositionIsDerived) {
    GameObject* go = MakeRect(Parent(), "Child", {0, 0}, {10, 10});
    auto* rt = go->GetComponent<RectTransform>();
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({0, 1});
    rt->SetAnchoredPosition({10, -10});
    // Only z changes, as x and y are written back as read. They come from the parent's top-left
    // (-200, 100) plus the offset (10, -10).
    go->transform().SetLocalPosition({go->transform().localPosition().x, go->transform().localPosition().y, 7});
    EXPECT_EQ(go->transform().localPosition(), Vec3(-190, 90, 7));

    // A tween or a world placement moves the transform; anchoredPosition follows it.
    go->transform().SetPosition({-150, 50, 7});
    // (-150, 50) less the anchor point (-200, 100) gives (50, -50).
    ExpectNear(rt->anchoredPosition(), {50, -50}, "after SetPosition");
    rt->SetAnchoredPosition({0, 0});
    EXPECT_EQ(go->transform().localPosition(), Vec3(-200, 100, 7)) << "z belongs to the transform";
}

TEST_F(RectTransformTest, ResizingAParentKeepsChildrenAtTheirAnchors) {
    GameObject* parent = Parent();
    GameObject* corner = MakeRect(parent, "Corner", {0, 0}, {50, 50});
    auto* crt = corner->GetComponent<RectTransform>();
    Pin(crt, {0, 1}, {0, 1});
    crt->SetAnchoredPosition({10, -10});
    GameObject* fill = MakeRect(parent, "Fill", {0, 0}, {0, 0});
    auto* frt = fill->GetComponent<RectTransform>();
    frt->SetAnchorMin({0, 0});
    frt->SetAnchorMax({1, 1});
    GameObject* inner = MakeRect(fill, "Inner", {0, 0}, {20, 20});
    auto* irt = inner->GetComponent<RectTransform>();
    // The anchored position is not set again after this, so the test also relies on the offset (0,
    // 0) surviving an anchor change: the pivot moves to Fill's top-right corner.
    irt->SetAnchorMin({1, 1});
    irt->SetAnchorMax({1, 1});

    // The new size has to reach the whole subtree: Fill grows though its own size delta stays 0,
    // so Inner must be placed again too. The parent's top-left goes from (-200, 100) to (-300,
    // 150), which takes Corner to (-290, 140).
    parent->GetComponent<RectTransform>()->SetSizeDelta({600, 300});

    ExpectNear(crt->anchoredPosition(), {10, -10}, "corner keeps its offset");
    ExpectNear(corner->transform().localPosition().xy(), {-290, 140}, "corner moved with the top-left");
    ExpectNear(frt->rect().size(), {600, 300}, "stretched child grows");
    ExpectNear(inner->transform().position().xy(), {300, 150}, "grandchild stays at its stretched parent's corner");
}

TEST_F(RectTransformTest, TopLeftContentGrowsDownwardWithoutMovingItsCells) {
    // The recycling grid's layout: content and cells anchored and pivoted at the top-left.
    GameObject* content = MakeRect(Parent(), "Content", {0, 0}, {400, 100});
    auto* rt = content->GetComponent<RectTransform>();
    Pin(rt, {0, 1}, {0, 1});
    rt->SetAnchoredPosition({0, 0});
    GameObject* cell = MakeRect(content, "0", {0, 0}, {100, 100});
    auto* cellRt = cell->GetComponent<RectTransform>();
    Pin(cellRt, {0, 1}, {0, 1});
    cellRt->SetAnchoredPosition({110, -220});
    Vec3 before = cell->transform().position();

    // The pivot lies on the top edge, so the extra 1900 units all go below it and the cell stays
    // at (-90, -120). With a centred pivot the top edge would rise by 950 and carry the cell
    // along.
    rt->SetSizeDelta({400, 2000});
    EXPECT_EQ(cell->transform().position(), before);
    ExpectNear(cellRt->anchoredPosition(), {110, -220}, "cell");
}

TEST_F(RectTransformTest, BoundsRelativeToAnotherRectAndScreenPoints) {
    GameObject* mask = MakeRect(canvas, "Mask", {100, 100}, {300, 300});
    mask->transform().SetLocalScale({2, 2, 1});
    GameObject* target = MakeRect(canvas, "Target", {150, 50}, {40, 20});
    UiRect b = target->GetComponent<RectTransform>()->BoundsRelativeTo(*mask->GetComponent<RectTransform>());
    // Target spans x 130..170, y 40..60 in the canvas; the mask's space is halved around (100, 100).
    EXPECT_NEAR(b.xMin(), 15, 1e-3f);
    EXPECT_NEAR(b.xMax(), 35, 1e-3f);
    EXPECT_NEAR(b.yMin(), -30, 1e-3f);
    EXPECT_NEAR(b.yMax(), -20, 1e-3f);

    auto local = mask->GetComponent<RectTransform>()->ScreenPointToLocal(Screen({130, 40}));
    ASSERT_TRUE(local);
    ExpectNear(*local, {15, -30}, "screen point in the mask");
    // A zero scale squashes the mask to a point, so a screen point has no single local counterpart
    // and the result is empty.
    mask->transform().SetLocalScale({0, 0, 1});
    EXPECT_FALSE(mask->GetComponent<RectTransform>()->ScreenPointToLocal(Screen({130, 40})));
}

TEST_F(RectTransformTest, ContentAnchoredPositionLandsAgainstTheParentWhenTheObjectWakes) {
    LoadScene("FromContent", [](Scene& s) {
        auto doc = nlohmann::json::parse(R"({"objects": [{
            "name": "Canvas",
            "components": [{"type": "RectTransform"}, {"type": "CanvasScaler", "referenceResolution": [1080, 1920]},
                           {"type": "Canvas"}],
            "children": [
                {"name": "Panel", "components": [{"type": "RectTransform", "anchoredPosition": [20, -30],
                                                  "anchorMin": [0, 1], "anchorMax": [0, 1], "sizeDelta": [100, 100]}]},
                {"name": "Hidden", "active": false,
                 "components": [{"type": "RectTransform", "anchoredPosition": [0, 40],
                                 "anchorMin": [0.5, 0], "anchorMax": [0.5, 0]}]},
                {"name": "Nudged", "active": false,
                 "components": [{"type": "RectTransform", "anchoredPosition": [0, 40],
                                 "anchorMin": [0.5, 0], "anchorMax": [0.5, 0]}]}
            ]}]})");
        LoadContext ctx("ui-test.json");
        for (auto& root : SceneLoader::BuildScene(doc, ctx)) s.AddRoot(std::move(root));
    });
    GameObject* panel = FindByPath("Canvas/Panel");
    ASSERT_NE(panel, nullptr);
    // The 720 x 1280 screen has the same shape as the 1080 x 1920 reference, so the canvas is
    // exactly 1080 x 1920 units and its top-left is (-540, 960).
    ExpectNear(panel->transform().position().xy(), {-540 + 20, 960 - 30}, "awake panel");
    GameObject* hidden = panel->parent()->Find("Hidden");
    // Hidden stays inactive, so these reads themselves must resolve the offset from the content:
    // the bottom centre (0, -960) plus (0, 40).
    ExpectNear(hidden->GetComponent<RectTransform>()->anchoredPosition(), {0, 40}, "asleep, read on demand");
    ExpectNear(hidden->transform().localPosition().xy(), {0, -960 + 40}, "asleep, placed on demand");

    // A screen nudges a hidden block before it was ever shown: the nudge survives its waking.
    GameObject* nudged = panel->parent()->Find("Nudged");
    // This read places the sleeping object at y -920, and the nudge takes it to -780, which is 180
    // above the bottom edge. Waking must not apply the content's offset again, or the result would
    // fall back to 40.
    Vec3 p = nudged->transform().localPosition();
    nudged->transform().SetLocalPosition({p.x, p.y + 140, p.z});
    nudged->SetActive(true);
    ExpectNear(nudged->GetComponent<RectTransform>()->anchoredPosition(), {0, 180}, "nudge kept on waking");
}

} // namespace
