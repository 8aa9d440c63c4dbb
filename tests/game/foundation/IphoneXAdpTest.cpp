/*
 * Checks two small components that move their own object: one lowers an element by 78 units on
 * tall screens, the other drives a mask along its up direction and puts it back below. The screen
 * size is global, so the fixture restores it after each test.
 */
#include "game/foundation/IphoneXAdp.h"

#include "FoundationUiFixture.h"
#include "engine/render/Screen.h"
#include "game/foundation/MaskMove.h"

#include <gtest/gtest.h>

namespace {

class IphoneXAdpTest : public FoundationUiFixture {
protected:
    void SetUp() override {
        FoundationUiFixture::SetUp();
        LoadUiScene("Main");
    }
    void TearDown() override {
        eng::Screen::SetSize(720, 1280);
        FoundationUiFixture::TearDown();
    }
};

TEST_F(IphoneXAdpTest, ScreensAtLeastTwiceAsTallAsWideLowerTheElement) {
    struct Case {
        int w, h;
        bool tall;
    };
    // A ratio of exactly 2 counts as tall, one pixel less does not, and a width of 0 gives false.
    const Case cases[] = {{1080, 2160, true}, {1080, 2159, false}, {720, 1280, false}, {1125, 2436, true}, {0, 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(IphoneXAdp::IsTallScreen(c.w, c.h), c.tall);
        // Width 0 is asked of the static check alone and is never set as a screen size.
        if (c.w == 0) continue;
        eng::Screen::SetSize(c.w, c.h);
        eng::GameObject* go = eng::CreateObject("TopBar", canvas);
        go->transform().SetLocalPosition({10, 500, 0});
        go->AddComponent<IphoneXAdp>();
        RunFrames(1);
        EXPECT_FLOAT_EQ(go->transform().localPosition().y, c.tall ? 500 - 78 : 500);
        EXPECT_FLOAT_EQ(go->transform().localPosition().x, 10);
    }
}

TEST_F(IphoneXAdpTest, TheMaskRisesAlongItsUpAndStartsAgainBelow) {
    eng::GameObject* go = eng::CreateObject("Mask", canvas);
    go->AddComponent<MaskMove>();
    // 1/64 has an exact binary value, so 64 frames add up to exactly one second.
    RunFrames(64, 1.0f / 64);
    EXPECT_NEAR(go->transform().localPosition().y, 2, 1e-4) << "2 units per second of game time";

    go->transform().SetLocalEulerAngles({0, 0, 90}); // up now points to -x
    go->transform().SetLocalPosition({0, 0, 0});
    RunFrames(32, 1.0f / 64);
    EXPECT_NEAR(go->transform().localPosition().x, -1, 1e-4);

    go->transform().SetLocalEulerAngles({0, 0, 0});
    // One frame adds 2/64 = 0.03125, taking y to about 16.02. The mask then restarts at -16.5 and
    // loses its x of 3.
    go->transform().SetLocalPosition({3, 15.99f, 0});
    RunFrames(1, 1.0f / 64);
    EXPECT_EQ(go->transform().localPosition(), (eng::Vec3{0, -16.5f, 0}));
}

} // namespace
