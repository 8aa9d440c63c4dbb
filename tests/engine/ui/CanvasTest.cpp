#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/UiDrawList.h"

using namespace eng;
using uitest::UiFixture;

namespace {

class CanvasTest : public UiFixture {};

TEST_F(CanvasTest, ScalesTheReferenceLayoutToTheScreen) {
    struct Case {
        Vec2 screen;
        float match;
        float factor;
        Vec2 size;
        CanvasScaler::ScreenMatchMode mode = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    };
    constexpr auto Expand = CanvasScaler::ScreenMatchMode::Expand;
    const Case cases[] = {
        {{720, 1280}, 0, 2 / 3.0f, {1080, 1920}},        // the game's screen: width fits exactly
        {{720, 1440}, 0, 2 / 3.0f, {1080, 2160}},        // a taller phone gets more height
        {{720, 1440}, 1, 0.75f, {960, 1920}},            // matching height instead
        {{1440, 2560}, 0.5f, 4 / 3.0f, {1080, 1920}},    // same shape: any match agrees
        {{1080, 2160}, 0.5f, 1.0606602f, {1018.2338f, 2036.4675f}}, // log-scale blend
        // Expand keeps the whole reference on screen, whatever the match says.
        {{1080, 2340}, 1, 1.0f, {1080, 2340}, Expand},   // tall: the width decides
        {{960, 1280}, 0, 2 / 3.0f, {1440, 1920}, Expand}, // 3:4: the height decides
    };
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    auto* c = canvas->GetComponent<Canvas>();
    auto* rt = canvas->GetComponent<RectTransform>();
    for (const Case& k : cases) {
        scaler->matchWidthOrHeight = k.match;
        scaler->screenMatchMode = k.mode;
        UiSystem::Get().SetScreenSize(k.screen);
        EXPECT_NEAR(c->scaleFactor(), k.factor, 1e-5f) << k.screen.x << "x" << k.screen.y << " match " << k.match;
        EXPECT_NEAR(rt->rect().width, k.size.x, 1e-2f);
        EXPECT_NEAR(rt->rect().height, k.size.y, 1e-2f);
    }
}

TEST_F(CanvasTest, CanvasSpaceIsCentredOnTheScreen) {
    auto* c = canvas->GetComponent<Canvas>();
    EXPECT_EQ(c->CanvasToScreen({0, 0}), Vec2(360, 640));
    EXPECT_EQ(c->CanvasToScreen({540, 960}), Vec2(720, 1280));
    Vec2 back = c->ScreenToCanvas({0, 0});
    EXPECT_NEAR(back.x, -540, 1e-3f);
    EXPECT_NEAR(back.y, -960, 1e-3f);

    // A canvas under a moved object still sits at the world origin, so UI world positions are
    // canvas positions.
    GameObject* manager = CreateObject("GameManager");
    manager->transform().SetPosition({5, 7, 0});
    GameObject* nested = MakeCanvas("Canvas", {1080, 1920});
    nested->SetParent(manager);
    nested->GetComponent<Canvas>()->Refresh();
    EXPECT_EQ(nested->transform().position(), Vec3(0, 0, 0));
    GameObject* icon = MakeRect(nested, "Icon", {0, 0}, {10, 10});
    EXPECT_EQ(icon->transform().position(), Vec3(0, 0, 0));
}

TEST_F(CanvasTest, EdgeAnchoredElementsFollowTheScreenShape) {
    GameObject* bar = MakeRect(canvas, "TopBar", {0, -50}, {1080, 100});
    auto* rt = bar->GetComponent<RectTransform>();
    rt->SetAnchorMin({0.5f, 1});
    rt->SetAnchorMax({0.5f, 1});
    rt->SetAnchoredPosition({0, -50});
    EXPECT_NEAR(bar->transform().position().y, 910, 1e-3f);
    UiSystem::Get().SetScreenSize({720, 1440});
    EXPECT_NEAR(bar->transform().position().y, 1030, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, -50, 1e-3f);
}

TEST_F(CanvasTest, LayersDrawBySortingOrderAndOwnLayersLeaveTheirParents) {
    // Panels under one parent; a toast made before the last panel still draws above it because it
    // carries its own sorting.
    GameObject* popups = MakeRect(canvas, "PopUpWindows", {0, 0}, {1080, 1920});
    GameObject* toast = MakeRect(popups, "TipsPanel", {0, 0}, {600, 100});
    toast->AddComponent<Image>()->sprite = "toast";
    auto* tc = toast->AddComponent<Canvas>();
    tc->overrideSorting = true;
    tc->sortingOrder = 10;
    MakeRect(popups, "Panel", {0, 0}, {800, 800})->AddComponent<Image>()->sprite = "panel";
    GameObject* other = MakeCanvas("Front");
    other->GetComponent<Canvas>()->sortingOrder = 5;
    MakeRect(other, "Hud", {0, 0}, {100, 100})->AddComponent<Image>()->sprite = "hud";

    UiDrawList list;
    UiSystem::Get().BuildDrawList(list);
    std::vector<std::string> order;
    for (auto& c : list.Commands()) order.push_back(c.texture.name);
    EXPECT_EQ(order, (std::vector<std::string>{"panel", "hud", "toast"}));

    // Hit-testing agrees with drawing: the toast takes the touch over the panel and the HUD.
    auto hits = UiSystem::Get().RaycastAll(Screen({0, 0}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].object()->name(), "TipsPanel");
    EXPECT_EQ(hits[1].object()->name(), "Hud");
    EXPECT_EQ(hits[2].object()->name(), "Panel");
}

} // namespace
