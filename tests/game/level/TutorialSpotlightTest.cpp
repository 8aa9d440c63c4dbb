// The spotlight's parts on their own: the square frame that lets touches through its opening only
// when told to and blocks the whole screen without a target, and the darkening image that hands
// the touches it catches on to the one object under them.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/FoundationUiFixture.h"
#include "game/level/TutorialTypes.h"
#include "engine/ui/Image.h"
#include "game/foundation/UIEventListener.h"
#include "game/level/EventPermeate.h"
#include "game/level/GuideMask.h"

namespace {

// A full-screen mask and a 300 x 150 target centred on (150, -300), so the target spans x 0 to 300
// and y -375 to -225 on the canvas. The tests' numbers follow from this rectangle.
class GuideMaskTest : public FoundationUiFixture {
protected:
    void SetUp() override {
        FoundationUiFixture::SetUp();
        RegisterTutorialTypes();
        LoadUiScene("Guide");
        eng::GameObject* maskGo = eng::CreateObject("Mask", canvas);
        Stretch(*maskGo->AddComponent<eng::RectTransform>());
        mask = maskGo->AddComponent<GuideMask>();
        mask->color = {0, 0, 0, 0.7f};
        target = eng::CreateObject("Target", canvas);
        auto* rt = target->AddComponent<eng::RectTransform>();
        rt->SetSizeDelta({300, 150});
        rt->SetAnchoredPosition({150, -300});
        RunFrames(1);
    }

    // Screen pixels of a canvas point (1080 x 1920 layout on 720 x 1280).
    static eng::Vec2 Screen(eng::Vec2 canvasPoint) { return {360 + canvasPoint.x * 2 / 3, 640 + canvasPoint.y * 2 / 3}; }

    GuideMask* mask = nullptr;
    eng::GameObject* target = nullptr;
};

TEST_F(GuideMaskTest, TouchesPassOnlyThroughTheOpeningOfALiveTargetWhenAllowed) {
    // By the 2/3 scale, inside becomes pixel (460, 440), the target's centre, and outside becomes
    // about (160, 907), well clear of it.
    const eng::Vec2 inside = Screen({150, -300}), outside = Screen({-300, 400});
    struct Case {
        const char* what;
        bool haveTarget, targetActive, isRaycast;
        bool blockedInside;
    };
    // The first three cases each break one condition, and the last meets them all, so only there
    // may the inside point be free of UI.
    for (const Case& c : {Case{"no target", false, true, true, true}, Case{"target hidden", true, false, true, true},
                          Case{"raycast off", true, true, false, true}, Case{"open", true, true, true, false}}) {
        mask->TargetItem = c.haveTarget ? eng::Handle<eng::RectTransform>(target->GetComponent<eng::RectTransform>())
                                        : eng::Handle<eng::RectTransform>();
        // Every case sets the target handle, the active state and the flag afresh, so nothing
        // carries over from the case before.
        target->SetActive(c.targetActive);
        mask->IsRaycast = c.isRaycast;
        // The mask gets a frame to take in the new state before the touch query.
        RunFrames(1);
        auto& events = eng::EventSystem::Current();
        EXPECT_EQ(events.IsOverUi(inside), c.blockedInside) << c.what;
        EXPECT_TRUE(events.IsOverUi(outside)) << c.what << ": the frame always takes the touch";
    }
}

TEST_F(GuideMaskTest, TheOpeningFollowsTheTargetAndCloses) {
    mask->TargetItem = eng::Handle<eng::RectTransform>(target->GetComponent<eng::RectTransform>());
    RunFrames(1);
    // Centre minus and plus half the size: 150 - 150 = 0 and 150 + 150 = 300 across, -300 - 75 =
    // -375 and -300 + 75 = -225 upwards.
    EXPECT_NEAR(mask->TargetMin().x, 0, 0.01f);
    EXPECT_NEAR(mask->TargetMin().y, -375, 0.01f);
    EXPECT_NEAR(mask->TargetMax().x, 300, 0.01f);
    EXPECT_NEAR(mask->TargetMax().y, -225, 0.01f);
    target->GetComponent<eng::RectTransform>()->SetAnchoredPosition({-200, 100});
    RunFrames(1);
    // The size is unchanged, so one corner value per axis shows the move: -200 - 150 = -350 and
    // 100 + 75 = 175.
    EXPECT_NEAR(mask->TargetMin().x, -350, 0.01f);
    EXPECT_NEAR(mask->TargetMax().y, 175, 0.01f);
    // The handle still points at the target; hiding the object is enough to close the opening to
    // zero.
    target->SetActive(false);
    RunFrames(1);
    EXPECT_EQ(mask->TargetMin().x, 0);
    EXPECT_EQ(mask->TargetMax().x, 0) << "no target: the frame covers everything";
}

// A button under a full-screen darkening image (made first, so drawn beneath it): the image takes
// every touch, and hands it on only where the button lies.
class EventPermeateTest : public FoundationUiFixture {
protected:
    void SetUp() override {
        FoundationUiFixture::SetUp();
        RegisterTutorialTypes();
        LoadUiScene("Guide");
        button = eng::CreateObject("Button", canvas);
        auto* rt = button->AddComponent<eng::RectTransform>();
        // Centred on (0, -400), the button covers x -200 to 200 and y -500 to -300; the two taps
        // of the test are chosen against these bounds.
        rt->SetSizeDelta({400, 200});
        rt->SetAnchoredPosition({0, -400});
        button->AddComponent<eng::Image>();
        UIEventListener::Get(*button).OnClick.AddListener([this](eng::GameObject&) { ++clicks; });
        eng::GameObject* dark = eng::CreateObject("Dark", canvas);
        // Stretched over the canvas, so that both taps land on the image first and reach the
        // button only by being handed on.
        Stretch(*dark->AddComponent<eng::RectTransform>());
        dark->AddComponent<eng::Image>()->color = {0, 0, 0, 0.7f};
        dark->AddComponent<EventPermeate>()->target = eng::Handle<eng::GameObject>(button);
        RunFrames(1);
    }

    eng::GameObject* button = nullptr;
    int clicks = 0;
};

TEST_F(EventPermeateTest, TheDarkeningPassesATouchOnToTheTargetUnderItOnly) {
    TapCanvas({300, 600});
    EXPECT_EQ(clicks, 0) << "away from the button the touch reaches nothing";
    // The count was still 0 after the first tap, so exactly 1 here also rules out a click
    // delivered twice.
    TapCanvas({50, -420});
    EXPECT_EQ(clicks, 1) << "over the button the darkening hands the click on, once";
}

} // namespace
