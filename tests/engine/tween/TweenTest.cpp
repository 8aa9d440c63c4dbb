#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

class TweenTest : public testsupport::EngineFixture {
protected:
    GameObject* Make() {
        LoadScene();
        return CreateObject("t");
    }
};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The cast walks the enumerators by value up to InOutBounce, so a curve declared after that
    // one would not be checked.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f) << e;
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f) << "OutBack overshoots";
    EXPECT_EQ(DefaultEase, Ease::OutQuad);
}

TEST_F(TweenTest, ReachesTheEndAndCompletesOnce) {
    GameObject* go = Make();
    int done = 0;
    Tweens::LocalMoveX(*go, 6, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    RunFrames(30);
    EXPECT_NEAR(go->transform().localPosition().x, 3, 1e-3);
    RunFrames(40);
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 6);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, YoyoTwiceGoesThereAndBack) {
    GameObject* go = Make();
    Tween t = Tweens::Scale(*go, 2.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    // One loop lasts 30 frames, so the first stop is the far end of the yoyo, scale 2, and the
    // next 31 frames bring it back to 1.
    RunFrames(30);
    EXPECT_NEAR(go->transform().localScale().x, 2, 1e-3);
    RunFrames(31);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillFiresNoCallbackAndKillingAFinishedOneIsANoOp) {
    GameObject* go = Make();
    int done = 0;
    Tween t = Tweens::LocalMoveY(*go, 1, 1.0f).OnComplete([&] { ++done; });
    RunFrames(10);
    t.Kill();
    RunFrames(70);
    EXPECT_EQ(done, 0);
    t.Kill(); // no-op
    Tween k = Tweens::LocalMoveY(*go, 1, 1.0f).OnComplete([&] { ++done; });
    // Kill(true) jumps to the end value and fires OnComplete at once, with no frame run in
    // between.
    k.Kill(true);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(go->transform().localPosition().y, 1);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
    GameObject* go = Make();
    GameObject* other = CreateObject("o");
    Tweens::LocalMoveX(*go, 1, 0.5f).SetUnscaled();
    Tweens::LocalMoveX(*other, 1, 0.5f);
    Time::SetTimeScale(0);
    RunFrames(40);
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 1);
    EXPECT_FLOAT_EQ(other->transform().localPosition().x, 0);
}

TEST_F(TweenTest, EndFixedAtCreationStartReadWhenPlayBegins) {
    GameObject* go = Make();
    float end = 4;
    Tweens::LocalMoveX(*go, end, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    end = 100; // no effect: the end value was taken at creation
    RunFrames(10);
    // Ten of the delay's 30 frames have passed. The next 20 finish it and 15 more are half of the
    // 30-frame move, so x is midway between 2 and 4.
    go->transform().SetLocalPosition({2, 0, 0}); // moved during the delay: the tween starts from here
    RunFrames(20 + 15);
    EXPECT_NEAR(go->transform().localPosition().x, 3, 0.05);
    RunFrames(30);
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 4);
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetButRunsOnAHiddenOne) {
    GameObject* a = Make();
    GameObject* b = CreateObject("b");
    int done = 0;
    Tweens::LocalMoveX(*a, 1, 0.2f).OnComplete([&] { ++done; });
    Tweens::LocalMoveX(*b, 1, 0.2f).OnComplete([&] { done += 10; });
    // The callbacks add 1 and 10, so a total of exactly 10 shows that b's tween finished and a's
    // never did.
    b->SetActive(false);
    Destroy(a);
    RunFrames(20);
    EXPECT_EQ(done, 10);
}

TEST_F(TweenTest, ATargetWhoseDestructionWasAskedThisFrameGetsNoMoreSteps) {
    GameObject* a = Make();
    int done = 0, updates = 0;
    Tweens::LocalMoveX(*a, 1, 0.1f).SetEase(Ease::Linear).OnUpdate([&] { ++updates; }).OnComplete([&] { ++done; });
    RunFrames(5);
    ASSERT_EQ(updates, 5);
    // Asked in an Update of the frame the tween would end in; the object lives until the flush.
    auto* killer = CreateObject("killer")->AddComponent<testsupport::Recorder>();
    killer->onUpdate = [&](testsupport::Recorder&) { Destroy(a); };
    RunFrames(1);
    EXPECT_EQ(updates, 5);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Find("t"), nullptr);
}

TEST_F(TweenTest, RestartReplaysFromTheStartIncludingTheDelay) {
    GameObject* go = Make();
    int plays = 0;
    // SetAutoKill(false) keeps the finished tween active, which is what lets the same handle
    // restart it below.
    Tween t = Tweens::LocalMoveX(*go, 1, 0.1f).SetDelay(0.1f).SetAutoKill(false).OnPlay([&] { ++plays; });
    RunFrames(20);
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 1);
    EXPECT_TRUE(t.IsActive());
    t.Restart();
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 0);
    RunFrames(3);
    EXPECT_EQ(plays, 1) << "still in the delay";
    RunFrames(20);
    EXPECT_EQ(plays, 2);
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 1);
}

TEST_F(TweenTest, PathFollowsStraightSegments) {
    GameObject* go = Make();
    // From the origin both segments are 2 long, so half the time ends on the corner (2, 0).
    Tweens::Path(*go, {{2, 0, 0}, {2, 2, 0}}, 1.0f).SetEase(Ease::Linear);
    RunFrames(30);
    Vec3 p = go->transform().position();
    EXPECT_NEAR(p.x, 2, 0.02);
    EXPECT_NEAR(p.y, 0, 0.02);
    RunFrames(31);
    EXPECT_NEAR(go->transform().position().y, 2, 1e-4);
}

} // namespace
