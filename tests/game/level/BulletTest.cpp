/*
 * Fires pooled bullets through a headless level, one 0.02 s physics step per frame, and checks
 * what they do to walls, characters, the boss and the level's outcome. A test first sets the
 * shared state (gun in hand, enemies left, whether the last shot is gone) and places its objects,
 * then fires and steps the scene. Results are read from the bullet itself, from the pool's free
 * count and from the fixture's recorders, which log end sequences, grenade blasts and boss hits.
 * The gun in hand is shared state, so a test can change it between the shot and a later contact or
 * expiry.
 */
#include "CharacterFixture.h"
#include "game/level/ShotProp.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace characters {
namespace {

using eng::GameObject;
using eng::Vec2;

// Adds the shell's parts and access to the body to the character level; the parameterised suites
// below derive from it to share both.
class BulletTest : public CharacterFixture {
protected:
    // The exploding shell's template shape: child 0 is its picture, then the grenade, hidden.
    Bullet* FireShell(Vec2 pos, float degrees) {
        Bullet* b = Fire(pos, degrees);
        // Created before the grenade so that it is child 0; the shell test finds the picture by
        // that index.
        GameObject* picture = eng::CreateObject("Shell", &b->gameObject());
        picture->AddComponent<eng::SpriteRenderer>();
        GameObject* grenade = eng::CreateObject("Grenade", &b->gameObject(), false);
        grenade->AddComponent<FakeGrenade>()->blasts = &grenadeExplosions;
        // The parts are attached after the spawn but before any step runs, so the bullet has its
        // grenade by the time it can touch something.
        b->_Grenade = grenade;
        return b;
    }
    static eng::Rigidbody2D& Body(Bullet* b) { return *b->gameObject().GetComponent<eng::Rigidbody2D>(); }
};

struct BounceCase {
    int gun;
    float power; // GunItem.Power of that gun
};

class BulletBounceTest : public BulletTest, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(BulletBounceTest, BouncesOffAWallAndKillsTheEnemyItPassesOnTheWayBack) {
    const BounceCase c = GetParam();
    Shared().CurrentGunId = c.gun;
    Shared().EnemyCount = 1;
    Wall("Wall", {3, 0}, {0.2f, 6});
    Enemy* enemy = Character("Enemy", {-2, 0});
    Bullet* bullet = Fire({0, 0}, 0);
    // Starts below any position the bullet reaches. The peak is sampled after every step, because
    // at the end the bullet is far to the left and its position alone would not show how deep it
    // went.
    float maxX = -100;
    for (int i = 0; i < 30; ++i) {
        Steps(1);
        maxX = std::max(maxX, bullet->transform().position().x);
    }
    EXPECT_FLOAT_EQ(bullet->bulletPower, c.power);
    // The wall is 0.2 wide around x = 3, so its near face is at 2.9; the bullet's centre has to
    // turn before that.
    EXPECT_LT(maxX, 2.9f) << "the bullet went into the wall";
    EXPECT_LT(bullet->dir.x, 0) << "no bounce";
    EXPECT_TRUE(bullet->gameObject().activeSelf()) << "a bouncing bullet stays in play";
    // The capsule is 0.6 wide around x = -2 and ends at -2.3, so -2.5 is past its far side.
    EXPECT_LT(bullet->transform().position().x, -2.5f) << "it flew on through the character";
    EXPECT_EQ(enemy->state, Enemy::EnemyState::Dead);
    EXPECT_TRUE(enemy->dy == Enemy::DieType::NiceHit || enemy->dy == Enemy::DieType::NiceShot);
    EXPECT_EQ(Shared().EnemyCount, 0);
    // Exactly one request, a win: the single kill brought the enemy count from 1 to 0.
    EXPECT_EQ(endAni, std::vector<bool>{true});
    ASSERT_EQ(HitTriggers().size(), 1u);
    EXPECT_TRUE(HitTriggers()[0]->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(HandgunAndRifle, BulletBounceTest, ::testing::Values(BounceCase{1, 22}, BounceCase{6, 30}));

struct ContactCase {
    const char* name;
    int gunAtContact;
    bool bulletOver;
    bool bounces;
};

class BulletContactTest : public BulletTest, public ::testing::WithParamInterface<ContactCase> {};

// The class of the gun in hand when the bullet meets the wall decides, not the gun that fired it.
TEST_P(BulletContactTest, TheGunInHandAtTheContactDecides) {
    const ContactCase c = GetParam();
    Shared().CurrentGunId = 1;
    Wall("Wall", {3, 0}, {0.2f, 6});
    Bullet* bullet = Fire({0, 0}, 0);
    // Two steps put the bullet in flight with gun 1 before the gun in hand is swapped.
    Steps(2);
    Shared().CurrentGunId = c.gunAtContact;
    Shared().BulletOver = c.bulletOver;
    Steps(15);
    EXPECT_EQ(bullet->gameObject().activeSelf(), c.bounces);
    EXPECT_EQ(DespawnedBullets(), c.bounces ? 0 : 1);
    EXPECT_EQ(bullet->dir.x < 0, c.bounces);
    // A loss needs both: the bullet is used up and no shot is left. Handgun has bulletOver but
    // bounces, so nothing ends; Shotgun is used up with shots left, so nothing ends;
    // GrenadeAfterLastShot meets both and loses.
    const bool loses = !c.bounces && c.bulletOver;
    EXPECT_EQ(endAni, loses ? std::vector<bool>{false} : std::vector<bool>{});
    EXPECT_EQ(manager->canFire, !loses) << "fire stops only when the level is lost";
}

INSTANTIATE_TEST_SUITE_P(Classes, BulletContactTest,
                         ::testing::Values(ContactCase{"Handgun", 1, true, true}, ContactCase{"Rifle", 7, true, true},
                                           ContactCase{"Shotgun", 4, false, false},
                                           ContactCase{"GatlingAfterLastShot", 14, true, false},
                                           ContactCase{"Grenade", 15, false, false},
                                           ContactCase{"GrenadeAfterLastShot", 15, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BulletTest, ABulletWhoseLifeEndsGoesBackOnceAndLosesOnlyAfterTheLastShot) {
    for (bool bulletOver : {false, true}) {
        SCOPED_TRACE(bulletOver);
        endAni.clear();
        // Read anew in each round, so the later checks count just this round's return to the pool.
        const int before = DespawnedBullets();
        Shared().CurrentGunId = 1; // bblife 2.4 s
        Shared().BulletOver = bulletOver;
        // Fired straight up in a level without walls, so only its lifetime can end it.
        Bullet* bullet = Fire({0, 0}, 90);
        Seconds(2.3f);
        EXPECT_TRUE(bullet->gameObject().activeSelf());
        EXPECT_EQ(DespawnedBullets(), before);
        // 2.3 s and 0.2 s are 115 and 10 steps; the 2.4 s life, 120 steps, ends between the two
        // checks.
        Seconds(0.2f);
        EXPECT_FALSE(bullet->gameObject().activeSelf());
        EXPECT_EQ(DespawnedBullets(), before + 1);
        EXPECT_EQ(endAni, bulletOver ? std::vector<bool>{false} : std::vector<bool>{});
        // Expiry runs once per activation even while the object is kept active by another owner.
        bullet->gameObject().SetActive(true);
        EXPECT_FLOAT_EQ(bullet->_liveTime, 0);
        EXPECT_FLOAT_EQ(bullet->_deactivateTime, 2.4f) << "a recycled bullet keeps its first start's values";
        // The bullet was activated by hand, not lent by the pool, so it is destroyed, with one
        // step to follow, before the next round fires.
        eng::Destroy(&bullet->gameObject());
        Steps(1);
    }
}

TEST_F(BulletTest, OneBulletPassesThroughEveryCharacterInItsWayAndKillsEach) {
    Shared().EnemyCount = 3;
    std::vector<Enemy*> enemies{Character("A", {2, 0}), Character("B", {4, 0}), Character("C", {6, 0})};
    // A collider tagged as a character without one above it is a broken scene: logged, the bullet flies on.
    GameObject* decoy = eng::CreateObject("Decoy");
    decoy->SetTag("EnemyPart");
    // Nearer than the three characters, so their deaths also prove that the bullet got past it.
    decoy->transform().SetPosition({1, 0, 0});
    decoy->AddComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
    eng::LogCapture log;
    Bullet* bullet = Fire({0, 0}, 0);
    Seconds(0.5f);
    EXPECT_TRUE(log.Contains("'Decoy' has no Enemy among its parents")) << log.Text();
    for (Enemy* e : enemies) EXPECT_EQ(e->state, Enemy::EnemyState::Dead) << e->gameObject().name();
    EXPECT_TRUE(bullet->gameObject().activeSelf());
    EXPECT_EQ(HitTriggers().size(), 3u);
    EXPECT_EQ(Shared().EnemyCount, 0);
    ASSERT_FALSE(endAni.empty());
    EXPECT_TRUE(endAni.front());
}

TEST_F(BulletTest, AShootableWallIsHitWhereTheBulletTouchedItAndOneWithoutABoxIsABrokenScene) {
    // The breakable box, which the level does not have yet: it records where it was hit.
    class Box : public eng::Component, public ShotProp {
    public:
        // Must be set before the first hit, as OnHit uses it unchecked.
        std::vector<Vec2>* hits = nullptr;
        void OnHit(Vec2 at) override { hits->push_back(at); }
    };
    std::vector<Vec2> hits;
    GameObject* good = Wall("Crate", {3, 0}, {0.2f, 6});
    good->SetTag("ShootableObj");
    good->AddComponent<Box>()->hits = &hits;
    GameObject* bad = Wall("Barrel", {-3, 0}, {0.2f, 6});
    bad->SetTag("ShootableObj");
    eng::LogCapture log;
    Bullet* bullet = Fire({0, 0}, 0);
    // From 0 to the crate's face at 2.9, then 5.8 back to the barrel's face at -2.9: about 8.7
    // units in all.
    Seconds(0.45f); // to the crate and back to the barrel
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].x, 2.9f, 0.01f); // within the contact slop
    EXPECT_NEAR(hits[0].y, 0, 0.01f);
    EXPECT_TRUE(log.Contains("'Barrel' has no BrokenableBox; tagged \"ShootableObj\"")) << log.Text();
    EXPECT_GT(bullet->dir.x, 0) << "it bounced off both";
}

struct RearmCase {
    const char* name;
    int gunAtExpiry;
};

class BulletShellTest : public BulletTest, public ::testing::WithParamInterface<RearmCase> {};

// A shell that stopped at a wall is re-armed when it goes back, whatever gun is in hand then.
TEST_P(BulletShellTest, AStoppedShellIsReArmedWhenItGoesBack) {
    Shared().CurrentGunId = 12;
    Wall("Wall", {2, 0}, {0.2f, 6});
    Bullet* shell = FireShell({0, 0}, 0);
    // Enough to reach the wall's face at 1.9. With the 2.3 s below it makes 2.6 s, past the
    // shell's 2.4 s life.
    Seconds(0.3f);
    GameObject* grenade = shell->_Grenade.Get();
    auto* picture = shell->gameObject().GetChild(0)->GetComponent<eng::SpriteRenderer>();
    EXPECT_FALSE(shell->isMove);
    EXPECT_FALSE(Body(shell).simulated());
    EXPECT_FALSE(picture->enabled());
    EXPECT_TRUE(grenade->activeSelf());
    EXPECT_EQ(grenadeExplosions, 1);
    EXPECT_TRUE(shell->gameObject().activeSelf()) << "the shell stays until its life ends";

    Shared().CurrentGunId = GetParam().gunAtExpiry;
    Seconds(2.3f); // bblife of gun 12 is 2.4 s
    ASSERT_FALSE(shell->gameObject().activeSelf());
    // The pool keeps the object, so the pointers taken before expiry still serve to check that
    // each part is back in its firing state.
    EXPECT_FALSE(grenade->activeSelf());
    EXPECT_TRUE(shell->isMove);
    EXPECT_TRUE(Body(shell).simulated());
    EXPECT_TRUE(picture->enabled());
}

INSTANTIATE_TEST_SUITE_P(GunInHand, BulletShellTest,
                         ::testing::Values(RearmCase{"Shell", 12}, RearmCase{"Grenade", 15}, RearmCase{"Gatling", 14}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BulletTest, TheHitTriggerIsPushedAwayFromWhereTheBulletCameFromAndNeverByANaN) {
    Bullet* bullet = Fire({0, 0}, 0);
    // Stops the flight, so that the previous position set by hand stays the one the pushes are
    // measured from.
    bullet->isMove = false;
    bullet->_preFramePos = {1, 1};
    bullet->HitBulletTrigger({1, 1}); // where the bullet already was: no direction
    // From (1, 1) to (1, 3) is (0, 2). Its direction is (0, 1) whatever the distance, so the push
    // is 30 upwards, not 60.
    bullet->HitBulletTrigger({1, 3});
    Steps(1);
    const std::vector<GameObject*> hitTriggers = HitTriggers();
    ASSERT_EQ(hitTriggers.size(), 2u);
    eng::Vec2 still = hitTriggers[0]->GetComponent<eng::Rigidbody2D>()->linearVelocity();
    eng::Vec2 pushed = hitTriggers[1]->GetComponent<eng::Rigidbody2D>()->linearVelocity();
    // Normalising a zero offset would divide by zero and give NaN, which the body would then carry
    // as its velocity.
    EXPECT_TRUE(std::isfinite(still.x) && std::isfinite(still.y));
    EXPECT_EQ(still, (Vec2{0, 0}));
    EXPECT_NEAR(pushed.x, 0, 1e-3f);
    EXPECT_GT(pushed.y, 0);
    EXPECT_NEAR(pushed.y, 30, 1e-3f) << "an impulse of 30 on a body of mass 1";
    // Each goes back to the pool half a second after it was placed.
    Seconds(0.44f);
    EXPECT_TRUE(hitTriggers[1]->activeSelf());
    // With the first step this makes 0.02 + 0.44 + 0.06 = 0.52 s; the check before it stood at
    // 0.46 s.
    Seconds(0.06f);
    EXPECT_FALSE(hitTriggers[1]->activeSelf());
}

struct RocketCase {
    const char* name;
    eng::Vec3 cameraAt;
    bool kills;
};

class BulletRocketTest : public BulletTest, public ::testing::WithParamInterface<RocketCase> {};

TEST_P(BulletRocketTest, ARocketBlowsUpAtTheWallAndKillsEveryoneOnlyWhenItIsOnScreen) {
    const RocketCase c = GetParam();
    GameObject* cam = eng::CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition(c.cameraAt);
    cam->AddComponent<eng::Camera>();
    GameObject* bossObj = eng::CreateObject("Boss");
    bossObj->AddComponent<FakeBoss>()->hits = &bossHits;

    Shared().CurrentGunId = 13;
    Shared().EnemyCount = 2;
    // All three characters stand clear of the flight line y = 0, so a death here comes from the
    // blast and not from the rocket's touch.
    Enemy* a = Character("A", {-4, 3});
    Enemy* b = Character("B", {4, -3});
    Enemy* hostage = Character("Hostage", {0, 5}, true);
    Wall("Wall", {3, 0}, {0.2f, 2});
    Bullet* rocket = Fire({0, 0}, 0);
    auto* flame = eng::CreateObject("Flame", &rocket->gameObject())->AddComponent<eng::SpriteRenderer>();
    // A handle turns false once its object is destroyed; the raw rocket pointer must not be used
    // after that.
    eng::Handle<GameObject> rocketObj(&rocket->gameObject());
    Seconds(0.2f);
    ASSERT_TRUE(rocket->rocketIsBoom);
    EXPECT_FALSE(rocket->isMove) << "a blown-up rocket must not drift on";
    EXPECT_FALSE(flame->enabled());
    const float x = rocket->transform().position().x;
    Seconds(0.4f);
    EXPECT_NEAR(rocket->transform().position().x, x, 1e-4f);
    for (Enemy* e : {a, b, hostage}) {
        EXPECT_EQ(e->state == Enemy::EnemyState::Dead, c.kills) << e->gameObject().name();
        if (c.kills) {
            EXPECT_EQ(e->dy, Enemy::DieType::BoomHit);
        }
    }
    // An assertion that stops the test, since the next check indexes the first hit.
    ASSERT_EQ(bossHits.size(), c.kills ? 1u : 0u);
    if (c.kills) {
        EXPECT_TRUE(bossHits[0].second) << "the boss is hit as by a rocket";
    }
    Seconds(0.4f);
    EXPECT_FALSE(rocketObj) << "a blown-up rocket is destroyed, not pooled";
    EXPECT_EQ(DespawnedBullets(), 0);
    // The kills are handled in scene order: here the last enemy's death (a win) comes before the
    // hostage's (a loss), and the hero's end sequence keeps the first.
    EXPECT_EQ(endAni, c.kills ? (std::vector<bool>{true, false, true}) : std::vector<bool>{});
}

// Both cases fly the same path into the same wall; moving the camera to x = 100 just takes the
// explosion out of view.
INSTANTIATE_TEST_SUITE_P(View, BulletRocketTest,
                         ::testing::Values(RocketCase{"OnScreen", {0, 0, -10}, true},
                                           RocketCase{"OffScreen", {100, 0, -10}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace characters
