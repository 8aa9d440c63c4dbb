/*
 * Checks how SpawnPool lends copies of a template, takes them back and lends them again. Spawn
 * returns a free copy of that same template if there is one and makes a new one otherwise, while
 * Despawn deactivates and detaches the copy. The fixture keeps two templates outside the scene,
 * and the bullet's Recorder logs callbacks, so counting entries tells a reused copy from a new
 * one. Destroyed copies leave the pool's counts after a frame has run.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/SpawnPool.h"
#include "support/EngineFixture.h"

using namespace eng;
using testsupport::EngineFixture;
using testsupport::Recorder;

namespace {

class SpawnPoolTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        bullet->AddComponent<Recorder>()->label = "bullet";
        LoadScene("Level");
    }
    // Counts exact matches, so the label and the callback must both fit.
    int Count(const std::string& entry) {
        return static_cast<int>(std::count(Recorder::Log().begin(), Recorder::Log().end(), entry));
    }
    // Templates: they never run, the pool copies them.
    std::unique_ptr<GameObject> bullet = std::make_unique<GameObject>("Bullet");
    // Has no Recorder, so its copies add nothing to the counts of bullet callbacks.
    std::unique_ptr<GameObject> blood = std::make_unique<GameObject>("Blood");
};

TEST_F(SpawnPoolTest, ACopyTakenBackIsLentAgainAwakeButNotStartedAgain) {
    SpawnPool& pool = SpawnPool::Get("Bullet");
    GameObject* parent = CreateObject("Gun");
    parent->transform().SetPosition({1, 1, 0});
    GameObject* a = pool.Spawn(*bullet, {2, 3, 0}, {0, 0, 45}, parent);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "Bullet(Clone)");
    EXPECT_EQ(a->parent(), parent);
    // The position is in world space: the parent at (1, 1, 0) does not shift it.
    EXPECT_EQ(a->transform().position(), (Vec3{2, 3, 0}));
    RunFrames(1);
    EXPECT_TRUE(pool.Despawn(*a));
    EXPECT_FALSE(a->activeSelf());
    // Detaching keeps the world position, as the next check shows.
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(a->transform().position(), (Vec3{2, 3, 0}));
    EXPECT_EQ(pool.FreeCount(*bullet), 1);
    EXPECT_EQ(pool.FreeCount(*blood), 0);

    // Another template never gets it; the same one does, placed anew.
    GameObject* other = pool.Spawn(*blood);
    EXPECT_NE(other, a);
    GameObject* again = pool.Spawn(*bullet, {5, 0, 0}, {0, 0, 0});
    EXPECT_EQ(again, a);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform().position(), (Vec3{5, 0, 0}));
    EXPECT_TRUE(pool.IsSpawned(*a));
    // A second copy while the first is lent.
    GameObject* b = pool.Spawn(*bullet);
    EXPECT_NE(b, a);
    RunFrames(1);
    // Copy a is enabled twice and b once, which gives 3. Each woke and started only once, so the
    // other two counts are 2.
    EXPECT_EQ(Count("bullet.OnEnable"), 3);
    EXPECT_EQ(Count("bullet.Awake"), 2);
    EXPECT_EQ(Count("bullet.Start"), 2);
    // Covers both templates: a and b of the bullet plus the blood copy.
    EXPECT_EQ(pool.SpawnedCount(), 3);
}

TEST_F(SpawnPoolTest, RefusesWhatItDidNotLendAndForgetsCopiesThatDied) {
    SpawnPool& pool = SpawnPool::Get("Bullet");
    GameObject* stranger = CreateObject("Stranger");
    LogCapture cap;
    EXPECT_FALSE(pool.Despawn(*stranger));
    EXPECT_TRUE(cap.Contains("was not spawned here"));
    EXPECT_TRUE(stranger->activeSelf());

    GameObject* a = pool.Spawn(*bullet);
    EXPECT_TRUE(pool.Despawn(*a));
    // A copy that is already free counts as not lent, so giving it back twice is refused and it
    // cannot enter the free list a second time.
    EXPECT_FALSE(pool.Despawn(*a));

    // A copy destroyed while lent, or while free, is simply gone from the pool.
    GameObject* lent = pool.Spawn(*bullet);
    GameObject* second = pool.Spawn(*bullet);
    // One copy is destroyed while lent, the other after its return. The frame below completes
    // both, and the pool must still be able to lend a live copy afterwards.
    Destroy(lent);
    pool.Despawn(*second);
    Destroy(second);
    RunFrames(1);
    EXPECT_EQ(pool.FreeCount(*bullet), 0);
    EXPECT_EQ(pool.SpawnedCount(), 0);
    EXPECT_NE(pool.Spawn(*bullet), nullptr);
}

TEST_F(SpawnPoolTest, AFreeCopyOutlivesTheParentItWasLentUnderAndPoolsEndWithTheirScene) {
    SpawnPool& pool = SpawnPool::Get("Bullet");
    EXPECT_EQ(&pool, &SpawnPool::Get("Bullet"));
    EXPECT_NE(&pool, &SpawnPool::Get("Blood"));
    GameObject* enemy = CreateObject("Enemy");
    GameObject* a = pool.Spawn(*bullet, {0, 0, 0}, {0, 0, 0}, enemy);
    pool.Despawn(*a);
    // Despawn has already detached the copy, so destroying the former parent does not take it
    // along.
    Destroy(enemy);
    RunFrames(1);
    EXPECT_FALSE(a->IsDestroyed());
    EXPECT_EQ(pool.FreeCount(*bullet), 1);

    LoadScene("Next");
    // Fetched again because the earlier reference belongs to the scene that has ended. The new
    // pool has the same name but starts empty.
    SpawnPool& next = SpawnPool::Get("Bullet");
    EXPECT_EQ(next.FreeCount(*bullet), 0);
    EXPECT_EQ(next.SpawnedCount(), 0);
}

} // namespace
