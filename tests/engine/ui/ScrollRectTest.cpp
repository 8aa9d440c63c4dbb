#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"

using namespace eng;
using uitest::UiFixture;
using Seq = std::vector<std::string>;

namespace {

/// A scroll view that cuts coasting after `inertiaMaxTime` seconds of unscaled time and then
/// reports the stop once, coasting in Update (the strip of posters does this).
class CappedScroll : public ScrollRect {
public:
    CappedScroll() { SetCoastInUpdate(true); }
    float inertiaMaxTime = 0.3f;
    int stops = 0;

private:
    void SetContentAnchoredPosition(Vec2 p) override {
        if (m_coasted < inertiaMaxTime) {
            ApplyContentAnchoredPosition(p);
            m_coasted += Time::unscaledDeltaTime();
            return;
        }
        if (m_pending) {
            StopMovement();
            m_pending = false;
            ++stops;
        }
    }
    void BeforeDragMove(const PointerEventData&) override { m_coasted = 0; }
    void AfterEndDrag(const PointerEventData&) override {
        m_coasted = 0;
        m_pending = true;
    }
    float m_coasted = 0;
    bool m_pending = false;
};

/// A 400 x 400 view at the centre scrolling a 1200-wide content sideways; the content's left edge
/// starts at the view's left edge, so it can move left by 800.
class ScrollRectTest : public UiFixture {
protected:
    template <class S = ScrollRect> S* MakeScroll() {
        view = MakeRect(canvas, "Scroll", {0, 0}, {400, 400});
        view->AddComponent<Image>();
        auto* s = view->AddComponent<S>();
        s->vertical = false;
        content = MakeRect(view, "Content", {0, 0}, {1200, 400});
        auto* rt = content->GetComponent<RectTransform>();
        rt->SetAnchorMin({0, 0.5f});
        rt->SetAnchorMax({0, 0.5f});
        rt->SetPivot({0, 0.5f});
        rt->SetAnchoredPosition({0, 0});
        s->content = rt;
        return s;
    }
    float X() const { return content->GetComponent<RectTransform>()->anchoredPosition().x; }
    /// Presses at the centre, passes the drag threshold with a first 15-pixel step (not scrolled),
    /// then moves `steps` times by `dx` screen pixels, one frame each; optionally lifts.
    void Drag(float dx, int steps, bool release = true) {
        Vec2 p = Screen({0, 0});
        UiPointer::Down(0, p);
        RunFrames(1);
        p.x += dx > 0 ? 15 : -15;
        UiPointer::Move(0, p);
        RunFrames(1);
        for (int i = 0; i < steps; ++i) {
            p.x += dx;
            UiPointer::Move(0, p);
            RunFrames(1);
        }
        if (release) {
            UiPointer::Up(0, p);
            RunFrames(1);
        }
    }
    GameObject* view = nullptr;
    GameObject* content = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithTheFingerInCanvasUnits) {
    auto* s = MakeScroll();
    std::vector<Vec2> reports;
    s->onValueChanged.AddListener([&](Vec2 v) { reports.push_back(v); });
    RunFrames(1);
    reports.clear();
    Drag(-30, 8, false);
    EXPECT_NEAR(X(), -240 * 1.5f, 1e-3f) << "240 pixels at 2/3 pixel per unit";
    EXPECT_TRUE(s->isDragging());
    ASSERT_FALSE(reports.empty());
    EXPECT_NEAR(reports.back().x, 360.0f / 800.0f, 1e-4f);
    EXPECT_LT(s->velocity().x, 0) << "the drag's speed is tracked for the coast";
}

TEST_F(ScrollRectTest, ReleasedContentCoastsAndSlowsDownOnUnscaledTime) {
    auto* s = MakeScroll();
    Drag(-20, 6);
    Time::SetTimeScale(0);
    float v0 = s->velocity().x;
    ASSERT_LT(v0, -100);
    float x = X(), lastSpeed = std::fabs(v0);
    int frames = 0;
    while (s->velocity().x != 0 && frames < 600) {
        RunFrames(1);
        ++frames;
        EXPECT_LE(X(), x) << "keeps going the way it was flung";
        EXPECT_LE(std::fabs(s->velocity().x), lastSpeed);
        x = X();
        lastSpeed = std::fabs(s->velocity().x);
    }
    EXPECT_LT(frames, 600) << "comes to rest although game time is stopped";
    EXPECT_LT(X(), -120 * 1.5f);
    // Velocity shrinks by decelerationRate per second: one second after release about 13.5% is left.
    content->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    Drag(-10, 6);
    float start = s->velocity().x;
    RunFrames(60);
    ASSERT_NE(s->velocity().x, 0);
    EXPECT_GT(X(), -800) << "still inside the edges, so this is pure coasting";
    EXPECT_NEAR(s->velocity().x / start, 0.135f, 0.01f);
}

TEST_F(ScrollRectTest, AViewShownAtScaleZeroLeavesItsContentWhereItIsWhenItGrows) {
    auto* s = MakeScroll();
    view->transform().SetLocalScale({0, 0, 1});
    RunFrames(1);
    for (float scale : {0.35f, 0.8f, 1.0f}) {
        view->transform().SetLocalScale({scale, scale, 1});
        RunFrames(1);
    }
    RunFrames(30);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(s->velocity(), Vec2{});
}

TEST_F(ScrollRectTest, PullingPastAnEdgeResistsAndSpringsBack) {
    auto* s = MakeScroll();
    Drag(30, 10, false);
    float pulled = 300 * 1.5f;
    EXPECT_NEAR(X(), -ScrollRect::RubberDelta(-pulled, 400), 1e-2f) << "rubber band, not the full 450";
    EXPECT_LT(X(), pulled / 2);
    UiPointer::Up(0, Screen({0, 0}) + Vec2{315, 0});
    RunFrames(1);
    RunFrames(60);
    EXPECT_NEAR(X(), 0, 0.5f) << "back at the edge within a second";
    RunFrames(60);
    EXPECT_NEAR(X(), 0, 0.001f) << "settled inside the edge tolerance";
    EXPECT_EQ(s->velocity(), Vec2{});

    // Clamped content stops at the edge instead.
    s->movementType = ScrollRect::MovementType::Clamped;
    Drag(30, 10, false);
    EXPECT_EQ(X(), 0);
    UiPointer::Up(0, Screen({0, 0}));
    RunFrames(1);
}

TEST_F(ScrollRectTest, PressingOrStoppingEndsTheCoast) {
    auto* s = MakeScroll();
    Drag(-20, 6);
    ASSERT_NE(s->velocity().x, 0);
    UiPointer::Down(0, Screen({0, 0}));
    RunFrames(1);
    EXPECT_EQ(s->velocity(), Vec2{});
    UiPointer::Up(0, Screen({0, 0}));
    RunFrames(1);

    Drag(-20, 6);
    s->StopMovement();
    float x = X();
    RunFrames(5);
    EXPECT_EQ(X(), x);
}

TEST_F(ScrollRectTest, CoastingIsCutAfterTheTimeLimitAndTheStopIsReportedOnce) {
    auto* s = MakeScroll<CappedScroll>();
    Drag(-20, 6);
    Time::SetTimeScale(0);
    int moving = 0;
    float x = X();
    for (int i = 0; i < 120; ++i) {
        RunFrames(1);
        if (X() != x) ++moving;
        x = X();
    }
    // The release frame already coasted one step; the cap allows 0.3 s of steps in all.
    EXPECT_GE(moving, 16);
    EXPECT_LE(moving, 18);
    EXPECT_EQ(s->stops, 1);
    EXPECT_EQ(s->velocity(), Vec2{});

    // The next drag moves freely again and its coast is cut again.
    Drag(-20, 3);
    RunFrames(60);
    EXPECT_EQ(s->stops, 2);
}

TEST_F(ScrollRectTest, CoastingCanRunInUpdateInsteadOfLateUpdate) {
    struct Watcher : Component {
        Handle<RectTransform> target;
        std::vector<float> inUpdate, inLate;
        void Update() override { inUpdate.push_back(target->anchoredPosition().x); }
        void LateUpdate() override { inLate.push_back(target->anchoredPosition().x); }
    };
    for (bool capped : {false, true}) {
        LoadScene("Scroll");
        canvas = MakeCanvas("Canvas");
        ScrollRect* s = capped ? MakeScroll<CappedScroll>() : MakeScroll();
        if (capped) static_cast<CappedScroll*>(s)->inertiaMaxTime = 10;
        auto* w = CreateObject("Watcher")->AddComponent<Watcher>(); // after the view in the frame order
        w->target = content->GetComponent<RectTransform>();
        Drag(-20, 6);
        w->inUpdate.clear();
        w->inLate.clear();
        RunFrames(5);
        ASSERT_NE(s->velocity().x, 0);
        for (size_t i = 0; i < w->inUpdate.size(); ++i)
            EXPECT_EQ(w->inUpdate[i] == w->inLate[i], capped) << (capped ? "coasts in Update" : "coasts in LateUpdate");
    }
}

TEST_F(ScrollRectTest, ADragThatBeginsOnAButtonTakesThePressAwayFromIt) {
    MakeScroll();
    // Anchored to the content's centre (600 from its left edge), placed over the view's centre.
    GameObject* cell = MakeImage(content, "Cell", {-400, 0}, {150, 150});
    Drag(-20, 3);
    EXPECT_EQ(Events(), (Seq{"Cell.Enter", "Cell.Down", "Cell.Up", "Cell.Exit"})) << "released at drag start, no click";
    EXPECT_LT(X(), 0);

    Events().clear();
    RunFrames(120);
    Tap(cell->transform().position().xy()); // UI world positions are canvas positions
    EXPECT_EQ(Events(), (Seq{"Cell.Enter", "Cell.Down", "Cell.Up", "Cell.Click", "Cell.Exit"}));
}

} // namespace
