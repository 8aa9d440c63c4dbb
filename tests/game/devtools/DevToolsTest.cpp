// The developers' test-scene components, each on a bare scene: what a developer sees them do.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "game/devtools/DevToolTypes.h"
#include "game/devtools/FollowMouse.h"
#include "game/devtools/GenerateRay.h"
#include "game/devtools/ReboundController.h"
#include "game/devtools/Shake.h"
#include "game/devtools/ShowFPS.h"
#include "game/devtools/TestLine.h"
#include "support/EngineFixture.h"

namespace {

// Shared scene for the tests below. RunFrames without a step advances a sixtieth of a second per
// frame, so frame counts stand for time: 30 frames are half a second.
class DevToolsTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::RegisterRenderTypes();
        eng::RegisterUiTypes();
        RegisterDevToolTypes();
        LoadScene("DevTest");
        // A fixed seed makes draws from eng::Random repeat from run to run.
        eng::Random::Seed(3);
    }
};

TEST_F(DevToolsTest, TheTestLineGrowsAlongItsCurveForOneSecond) {
    eng::GameObject* go = eng::CreateObject("Line");
    auto* line = go->AddComponent<eng::LineRenderer>();
    auto* curve = go->AddComponent<TestLine>();
    RunFrames(90); // a second and a half: the curve is complete after one
    // One point a physics step while the elapsed time is at most a second: t = 0, 0.02, ..., 1.
    ASSERT_EQ(curve->PointCount(), 51);
    // First, middle and last of the 51 points; index 50 is t = 1, so the end of the curve is
    // covered too.
    for (int i : {0, 25, 50}) {
        float t = i * 0.02f;
        eng::Vec3 p = line->GetPosition(i);
        EXPECT_NEAR(p.x, -5 + 10 * t, 1e-3f) << i;
        EXPECT_NEAR(p.y, 10 * t * (1 - t), 1e-3f) << i;
    }
    EXPECT_FLOAT_EQ(line->startWidth, 0.02f);
    EXPECT_FLOAT_EQ(line->startColor.a, 0.5f);
}

// The bound shrinks by a factor of 1.1 a frame, so frame k must stay within 2 / 1.1^(k-1): 2 in
// the first frame, about 1.82 in the second.
TEST_F(DevToolsTest, SpaceShakesWithinAFallingAmplitudeUntilItDiesOut) {
    eng::GameObject* go = eng::CreateObject("Shaken");
    auto* shake = go->AddComponent<Shake>();
    RunFrames(2);
    EXPECT_FALSE(shake->Shaking()) << "nothing before the key";
    eng::Input::Get().FeedKey(eng::KeyCode::Space);
    float amplitude = 2;
    int frames = 0;
    // A frame runs before Shaking() is first asked, so the loop does not rely on the key taking
    // effect as soon as it is fed. The cap of 100 ends the loop if the shake never stops.
    do {
        RunFrames(1);
        eng::Vec3 p = go->transform().position();
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, amplitude);
        EXPECT_LE(p.y, amplitude);
        amplitude /= 1.1f;
        ++frames;
    } while (shake->Shaking() && frames < 100);
    // 2 / 1.1^k falls to 0.05 at k = 39.
    EXPECT_EQ(frames, 39);
    eng::Vec3 rest = go->transform().position();
    RunFrames(3);
    EXPECT_EQ(go->transform().position().x, rest.x) << "stopped, and ready for the next key";
}

// The target has to be set before the first frame, after which the engine's frame rate is expected
// to follow it.
TEST_F(DevToolsTest, ShowFpsSetsTheTargetAndShowsTheRateOverEachInterval) {
    eng::GameObject* label = eng::CreateObject("Label");
    auto* text = label->AddComponent<eng::Text>();
    auto* fps = eng::CreateObject("Fps")->AddComponent<ShowFPS>();
    fps->fpsTarget = 30;
    fps->tt = eng::Handle<eng::Text>(text);
    RunFrames(1);
    EXPECT_EQ(eng::Time::targetFrameRate(), 30);
    RunFrames(45, 1.0f / 30.0f); // one and a half seconds at 30 frames a second
    EXPECT_NEAR(fps->Fps(), 30, 1.0f);
    // Only the two leading digits are compared, so the label may go on after them. A rate of 29.6
    // would pass the tolerance above and still fail here.
    EXPECT_EQ(text->text.substr(0, 2), "30");
}

TEST_F(DevToolsTest, GenerateRayLaunchesFromAAndDrawsItsArcTowardsB) {
    eng::GameObject* a = eng::CreateObject("A");
    a->transform().SetPosition({-4, 0, 0});
    eng::GameObject* b = eng::CreateObject("B");
    b->transform().SetPosition({4, -3, 0});
    // Created inactive so that both end points are in place before the component first runs;
    // SetActive(true) then starts it.
    eng::GameObject* go = eng::CreateObject("Ray", nullptr, false);
    auto* line = go->AddComponent<eng::LineRenderer>();
    auto* ray = go->AddComponent<GenerateRay>();
    ray->pointA = eng::Handle<eng::GameObject>(a);
    ray->pointB = eng::Handle<eng::GameObject>(b);
    go->SetActive(true);
    RunFrames(1);
    // Flight time: the distance (sqrt(73)) over the speed of 10.
    const float time = std::sqrt(73.0f) / 10;
    // From A to B is (8, -3), so the flight takes about 0.854 s. The vertical speed adds half the
    // flight time times gravity to make up for the fall, giving roughly (9.36, 0.68).
    EXPECT_NEAR(ray->Velocity().x, 8 / time, 1e-3f);
    EXPECT_NEAR(ray->Velocity().y, -3 / time + time * 9.8f / 2, 1e-3f);
    // The 20 points are spaced by 1/20 of the way, not 1/19: index 10 is exactly half way, at x =
    // -4 + 8 * 0.5 = 0.
    ASSERT_EQ(line->positionCount(), 20);
    EXPECT_NEAR(line->GetPosition(0).x, -4, 1e-4f);
    // The arc bends by the drop between the points: y = A.y + f^2 * (-2 * 3) / 2 at f = 10 / 20.
    EXPECT_NEAR(line->GetPosition(10).y, 0.25f * -3, 1e-4f);
    EXPECT_NEAR(line->GetPosition(10).x, 0, 1e-4f);
    RunFrames(3);
    EXPECT_GT(go->transform().position().x, -4) << "on its way after the first steps";
}

TEST_F(DevToolsTest, TheReboundControllerWaitsTwoSecondsThenFliesAlongItsUpAxis) {
    eng::GameObject* go = eng::CreateObject("Rebound");
    go->transform().SetEulerAngles({0, 0, -90}); // up axis pointing along +x
    auto* rebound = go->AddComponent<ReboundController>();
    // 110 frames are about 1.83 s, just short of the wait; the 20 that follow bring it to about
    // 2.17 s.
    RunFrames(110);
    EXPECT_FALSE(rebound->Moving());
    EXPECT_NEAR(go->transform().position().x, 0, 1e-5f);
    RunFrames(20); // past the two seconds
    ASSERT_TRUE(rebound->Moving());
    // Measured from a position already in flight, so the exact frame of the start does not matter:
    // half a second at 20 units a second is 10 units.
    float x = go->transform().position().x;
    RunFrames(30);
    EXPECT_NEAR(go->transform().position().x - x, 20 * 0.5f, 0.05f);
    EXPECT_NEAR(go->transform().position().y, 0, 1e-3f);
}

TEST_F(DevToolsTest, FollowMouseTurnsTowardsTheHeldPointerAndTakesItsCompanion) {
    eng::GameObject* cam = eng::CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<eng::Camera>();
    // With this size the centre is (360, 640), so a pointer at (360, 1100) differs from it only in
    // y and the follower must not drift in x.
    eng::Input::Get().SetScreenSize({720, 1280});
    eng::GameObject* left = eng::CreateObject("Left");
    auto* follow = eng::CreateObject("Follower")->AddComponent<FollowMouse>();
    follow->left = eng::Handle<eng::GameObject>(left);
    RunFrames(1);
    EXPECT_EQ(follow->transform().position().y, 0) << "no button, no move";
    // The pointer straight above the screen's centre, held for half a second.
    eng::Input::Get().Feed({eng::PointerPhase::Down, 0, {360, 1100}});
    // No Up is fed, so the pointer stays held throughout. At 6 units a second the follower climbs
    // about 3, and the tolerance of 0.1 is one frame's travel.
    RunFrames(30);
    eng::Vec3 p = follow->transform().position();
    EXPECT_NEAR(p.x, 0, 1e-3f);
    EXPECT_NEAR(p.y, 6 * 0.5f, 0.1f);
    EXPECT_NEAR(left->transform().position().y, p.y, 1e-5f);
}

} // namespace
