/*
 * Taps the same spot before, during and after a rewarded video to show who gets the pointer. A
 * component counts the gestures that reach the game, while the bridge system hands input to the
 * overlay as long as the video is modal. Frames must run after each feed before the result is
 * checked.
 */
#include <gtest/gtest.h>

#include "engine/app/VideoOverlayBridge.h"
#include "engine/input/Input.h"
#include "engine/services/RewardedVideoMediation.h"
#include "engine/services/VideoAds.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

class Shooter : public Component {
public:
    int starts = 0;

private:
    void Awake() override {
        // Only the first handler is filled, so a press counts without waiting for its release.
        Input::Get().AddGestureHandlers(Handle<Component>(this), {[this](const Gesture&) { ++starts; }, {}, {}});
    }
};

class VideoOverlayBridgeTest : public testsupport::EngineFixture {};

TEST_F(VideoOverlayBridgeTest, AShowingVideoTakesThePointerAndItsCloseButtonWorks) {
    engine->AddSystem<VideoOverlayBridge>();
    Input& input = Input::Get();
    // Input and overlay get the same size, because the close button's rectangle is fed back as a
    // pointer position below.
    input.SetScreenSize({720, 1280});
    VideoAds& ads = VideoAds::Get();
    ads.Overlay().SetScreenSize(720, 1280);
    LoadScene();
    auto* shooter = CreateObject("hero")->AddComponent<Shooter>();
    auto& mediation = RewardedVideoMediation::Get();
    mediation.Start("00000000", {"DefaultRewardedVideo"});
    RunFrames(1);
    input.Feed({PointerPhase::Down, 0, {360, 300}});
    input.Feed({PointerPhase::Up, 0, {360, 300}});
    RunFrames(2);
    // The baseline: this spot does reach the game, so an unchanged count later means the touch was
    // held back.
    EXPECT_EQ(shooter->starts, 1);

    mediation.ShowRewardedVideo("DefaultRewardedVideo");
    RunFrames(1);
    ASSERT_TRUE(VideoAds::IsModalActive());
    input.Feed({PointerPhase::Down, 0, {360, 300}});
    input.Feed({PointerPhase::Up, 0, {360, 300}});
    RunFrames(2);
    EXPECT_EQ(shooter->starts, 1) << "the game gets no touch while the video shows";
    ScreenRect close = ads.Overlay().CloseButtonRect();
    // The middle of the button: a rectangle at x 600 with width 80 is tapped at 640.
    Vec2 at{close.x + close.width / 2, close.y + close.height / 2};
    input.Feed({PointerPhase::Down, 0, at});
    input.Feed({PointerPhase::Up, 0, at});
    RunFrames(2);
    EXPECT_FALSE(VideoAds::IsModalActive());
    input.Feed({PointerPhase::Down, 0, {360, 300}});
    RunFrames(1);
    EXPECT_EQ(shooter->starts, 2) << "the pointer is handed back when it closes";
}

} // namespace
