/*
 * Swipes a wide poster strip with a simulated finger and checks that its coasting is cut off after
 * a time limit. The fixture builds the view and its content in a UI scene and collects the object
 * names passed to the stop callback. The test then compares the content's position, the velocity
 * and the number of notices at several points after the release.
 */
#include "game/foundation/ScrollRectMe.h"

#include "FoundationUiFixture.h"
#include "engine/ui/UiPointer.h"

#include <gtest/gtest.h>

namespace {

class ScrollRectMeTest : public FoundationUiFixture {
protected:
    void SetUp() override {
        FoundationUiFixture::SetUp();
        LoadUiScene("Main");
        eng::GameObject* go = eng::CreateObject("Posters", canvas);
        go->AddComponent<eng::RectTransform>()->SetSizeDelta({900, 400});
        go->AddComponent<eng::Image>();
        eng::GameObject* contentGo = eng::CreateObject("Content", go);
        content = contentGo->AddComponent<eng::RectTransform>();
        content->SetSizeDelta({9000, 400});
        view = go->AddComponent<ScrollRectMe>();
        view->content = content;
        view->vertical = false;
        // Without bounds, the content's edges cannot end the coasting, which leaves the time limit
        // as what is tested.
        view->movementType = eng::ScrollRect::MovementType::Unrestricted;
        view->inertiaMaxTime = 0.3f;
        view->stopScrollCallback = [this](eng::GameObject& go) { stops.push_back(go.name()); };
    }

    // A quick swipe to the left across the view's middle (screen pixels), released while moving.
    void Swipe() {
        const eng::Vec2 middle{360, 640};
        eng::UiPointer::Down(0, middle);
        RunFrames(1);
        for (int i = 1; i <= 6; ++i) {
            eng::UiPointer::Move(0, middle - eng::Vec2{30.0f * i, 0});
            // A frame runs after each move, so the view sees motion spread over time and has a
            // velocity at the release.
            RunFrames(1);
        }
        // Released where the last move ended, 6 x 30 = 180 pixels from the start, so lifting the
        // finger adds no jump.
        eng::UiPointer::Up(0, middle - eng::Vec2{180, 0});
        RunFrames(1);
    }

    eng::RectTransform* content = nullptr;
    ScrollRectMe* view = nullptr;
    std::vector<std::string> stops;
};

TEST_F(ScrollRectMeTest, CoastingStopsAfterItsLimitWithOneStopNotice) {
    Swipe();
    const float released = content->anchoredPosition().x;
    EXPECT_LT(released, -100) << "the drag moved the content";
    ASSERT_LT(view->velocity().x, -100) << "it coasts after the release";

    // Coasting at 60 frames a second: moves for 0.3 s of unscaled time, then stops.
    eng::Time::SetTimeScale(0);
    // 6 frames are 0.1 s, well inside the 0.3 s limit; the 30 that follow bring it to 0.6 s, well
    // past it.
    RunFrames(6);
    const float coasting = content->anchoredPosition().x;
    EXPECT_LT(coasting, released);
    RunFrames(30);
    const float stopped = content->anchoredPosition().x;
    EXPECT_EQ(stops, std::vector<std::string>{"Posters"});
    EXPECT_FLOAT_EQ(view->velocity().x, 0);
    RunFrames(30);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, stopped);
    EXPECT_EQ(stops.size(), 1u);

    Swipe();
    RunFrames(40);
    EXPECT_EQ(stops.size(), 2u) << "each drag gets its own notice";
}

} // namespace
