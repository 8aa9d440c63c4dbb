/*
 * Checks two object pools and two timed effect components against a content folder written for
 * each test. ObjectPool persists across scenes and lends copies of templates loaded from files,
 * while CompoundInterface::ObjectPool lives in one scene and copies an original passed by the
 * caller. Objects go out, come back by hand or by timer, and are lent again, so most tests follow
 * one pointer through that circle. Timing is counted in frames, and the numbers assume 60 to a
 * game second.
 */
#include "game/foundation/ObjectPool.h"

#include "FoundationFixture.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/foundation/CompoundInterface/ObjectPool.h"
#include "game/foundation/HideEffect.h"
#include "game/foundation/RecyleObjScript.h"

#include <gtest/gtest.h>

namespace {

// Effect templates in a content folder of their own.
class PoolTest : public FoundationFixture {
protected:
    // The cache is cleared after the root moves, so a template cached under the previous root
    // cannot answer for a file in this folder. The scene is loaded last, when the new root already
    // holds.
    void SetUp() override {
        FoundationFixture::SetUp();
        previousRoot = eng::Resources::Root();
        content.Write("Prefabs/Effects/Shoot_Collide.json", R"({"name": "Shoot_Collide",
            "components": [{"type": "RecyleObjScript", "liveTime": 0.5}]})");
        content.Write("Prefabs/Effects/Spark.json", R"({"name": "Spark",
            "components": [{"type": "HideEffect", "time": 0.25}]})");
        eng::Resources::SetRoot(content.str());
        eng::Resources::ClearCache();
        LoadScene("Main");
    }
    // The resource root is shared by the whole process, so it must be put back or later tests
    // would read from this test's folder. The folder itself outlives this call, as members are
    // destroyed after TearDown.
    void TearDown() override {
        FoundationFixture::TearDown();
        eng::Resources::SetRoot(previousRoot);
        eng::Resources::ClearCache();
    }
    // Each call lends an object, even inside an EXPECT, and so changes what is free for the next
    // call.
    static eng::GameObject* Flash() { return ObjectPool::Instance()->GetObj("Prefabs/Effects/", "Shoot_Collide"); }

    testsupport::TempDir content;
    std::string previousRoot;
};

using ObjectPoolTest = PoolTest;

TEST_F(ObjectPoolTest, ThePoolIsMadeOnDemandAndSurvivesSceneChanges) {
    ObjectPool* pool = ObjectPool::Instance();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->gameObject().name(), "MyObjectPool");
    EXPECT_TRUE(pool->gameObject().scene()->IsPersistent());
    EXPECT_EQ(ObjectPool::Instance(), pool);
    LoadScene("Level1");
    EXPECT_EQ(ObjectPool::Instance(), pool);
}

TEST_F(ObjectPoolTest, APoolPlacedInASceneIsFoundFirst) {
    // The component has to stand in the scene before the first Instance() call, which would
    // otherwise make a MyObjectPool.
    auto* placed = eng::CreateObject("Pools")->AddComponent<ObjectPool>();
    EXPECT_EQ(ObjectPool::Instance(), placed);
    EXPECT_EQ(eng::Find("MyObjectPool"), nullptr);
}

TEST_F(ObjectPoolTest, LendsCopiesNamedExactlyAndTakesThemBack) {
    eng::GameObject* a = Flash();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "Shoot_Collide");
    EXPECT_EQ(a->scene(), engine->Scenes().ActiveScene()) << "the copy belongs to the scene";
    eng::GameObject* b = Flash();
    EXPECT_NE(a, b) << "a lent object is not lent twice";

    ObjectPool::Instance()->RecycleObj(a);
    ObjectPool::Instance()->RecycleObj(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(ObjectPool::Instance()->pool["Shoot_Collide"].size(), 1u) << "put back once";
    // The one free object comes back and is switched on by the lending. With a out again nothing
    // is free, so the next call has to make a new copy.
    EXPECT_EQ(Flash(), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_NE(Flash(), a);
}

TEST_F(ObjectPoolTest, ObjectsOfAnEndedSceneAreForgottenNotLent) {
    eng::GameObject* a = Flash();
    ObjectPool::Instance()->RecycleObj(a);
    LoadScene("Level2"); // a dies with its scene; the pool stays
    eng::GameObject* b = Flash();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(b->scene(), engine->Scenes().ActiveScene());
    // b is out on loan and the entry for the dead a was dropped during the search, which leaves
    // the list empty.
    EXPECT_TRUE(ObjectPool::Instance()->pool["Shoot_Collide"].empty());
}

TEST_F(ObjectPoolTest, CleanPoolForgetsFreeObjectsAndTemplatesWithoutDestroyingThem) {
    eng::GameObject* a = Flash();
    ObjectPool::Instance()->RecycleObj(a);
    // A handle turns false when its object is destroyed, which a raw pointer cannot show.
    eng::Handle<eng::GameObject> kept(a);
    ObjectPool::Instance()->CleanPool();
    EXPECT_TRUE(ObjectPool::Instance()->pool.empty());
    EXPECT_TRUE(ObjectPool::Instance()->templates.empty());
    // Destruction may wait for the end of a frame, so one frame must pass before the handle proves
    // anything.
    RunFrames(1);
    EXPECT_TRUE(kept);
    EXPECT_NE(Flash(), a);
}

TEST_F(ObjectPoolTest, AMissingTemplateLendsNothing) {
    eng::LogCapture log;
    EXPECT_EQ(ObjectPool::Instance()->GetObj("Prefabs/Effects/", "Nothing"), nullptr);
    EXPECT_TRUE(ObjectPool::Instance()->templates.empty());
    EXPECT_TRUE(log.Contains("Prefabs/Effects/Nothing"));
}

using CompoundPoolTest = PoolTest;

TEST_F(CompoundPoolTest, FreeObjectsAreTheSwitchedOffOnesOfTheirKey) {
    auto* pool = CompoundInterface::ObjectPool::Instance();
    EXPECT_EQ(pool->gameObject().name(), "Velkor Single ofObjectPool");
    eng::GameObject original("Player");
    eng::GameObject* parent = eng::CreateObject("Audio");

    // The last argument is the time in seconds until the object is switched off, with 0 for no
    // limit.
    eng::GameObject* a = pool->CreateObject("MenuBtn", original, parent, 0);
    eng::GameObject* b = pool->CreateObject("MenuBtn", original, parent, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->parent(), parent);
    EXPECT_NE(pool->CreateObject("GainCoin", original, parent, 0), a);
    pool->CollectObject(a);
    eng::GameObject* again = pool->CreateObject("MenuBtn", original, parent, 0);
    EXPECT_EQ(again, a);
    EXPECT_FALSE(again->activeSelf()) << "handed over switched off";

    RunFrames(60 * 60);
    EXPECT_TRUE(b->activeSelf()) << "time 0 never switches it off";
}

TEST_F(CompoundPoolTest, ATimedObjectIsSwitchedOffOnGameTime) {
    auto* pool = CompoundInterface::ObjectPool::Instance();
    eng::GameObject original("Player");
    eng::GameObject* a = pool->CreateObject("k", original, nullptr, 1);
    // The pause lasts twice the object's one second, so a timer on real time would have switched
    // it off.
    eng::Time::SetTimeScale(0);
    RunFrames(120);
    EXPECT_TRUE(a->activeSelf());
    eng::Time::SetTimeScale(1);
    RunFrames(61);
    EXPECT_FALSE(a->activeSelf());

    // a is off and therefore free for this key again. Destroying it before its second is up leaves
    // a pending switch-off whose target no longer exists.
    eng::GameObject* gone = pool->CreateObject("k", original, nullptr, 1);
    eng::Destroy(gone);
    RunFrames(61); // nothing left to switch off
}

TEST_F(CompoundPoolTest, ClearDestroysAKeysObjectsAndForgetsTheKey) {
    auto* pool = CompoundInterface::ObjectPool::Instance();
    eng::GameObject original("Player");
    eng::Handle<eng::GameObject> a(pool->CreateObject("a", original, nullptr, 0));
    eng::Handle<eng::GameObject> b(pool->CreateObject("b", original, nullptr, 0));
    // Clearing a key that has no entry must do no harm.
    pool->Clear("never used");
    pool->Clear("a");
    RunFrames(1);
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    EXPECT_FALSE(pool->cache.contains("a"));
    pool->ClearAll();
    RunFrames(1);
    EXPECT_FALSE(b);
    EXPECT_TRUE(pool->cache.empty());
}

TEST_F(CompoundPoolTest, ThePoolBelongsToItsScene) {
    eng::Handle<CompoundInterface::ObjectPool> first(CompoundInterface::ObjectPool::Instance());
    LoadScene("Level1");
    EXPECT_FALSE(first);
    auto* second = CompoundInterface::ObjectPool::Instance();
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(second->gameObject().scene(), engine->Scenes().ActiveScene());
}

using RecycledEffectTest = PoolTest;

TEST_F(RecycledEffectTest, AFlashGoesBackToThePoolAfterItsLiveTime) {
    eng::GameObject* flash = Flash();
    // A live time of 0.5 s is 30 frames: 29 fall short, the 60 paused ones do not count, and two
    // more make 31.
    RunFrames(29);
    EXPECT_TRUE(flash->activeSelf());
    eng::Time::SetTimeScale(0);
    RunFrames(60);
    EXPECT_TRUE(flash->activeSelf()) << "game time";
    eng::Time::SetTimeScale(1);
    RunFrames(2);
    EXPECT_FALSE(flash->activeSelf());
    // This check also lends the flash again and so restarts its live time for the last 31 frames.
    EXPECT_EQ(Flash(), flash) << "back in the pool";
    RunFrames(31);
    EXPECT_FALSE(flash->activeSelf()) << "again after each lending";
}

TEST_F(RecycledEffectTest, AHiddenEffectSwitchesItselfOffEachTimeItIsShown) {
    eng::GameObject* spark = eng::Instantiate(*eng::Resources::LoadTemplate("Prefabs/Effects/Spark"));
    // 0.25 s is 15 frames. Sixteen pass the limit, and after the effect is shown again 14 do not
    // but 14 + 2 do, so the count starts afresh each time.
    RunFrames(16);
    EXPECT_FALSE(spark->activeSelf());
    spark->SetActive(true);
    RunFrames(14);
    EXPECT_TRUE(spark->activeSelf());
    RunFrames(2);
    EXPECT_FALSE(spark->activeSelf());
}

} // namespace
