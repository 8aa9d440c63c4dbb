#include "LevelFixture.h"

#include <cmath>

#include "engine/core/Objects.h"
#include "engine/core/SpawnPool.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/services/RecordingVibrationBridge.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/TableLookups.h"
#include "game/foundation/LevelContract.h"

using namespace leveltest;
using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

class GunTest : public LevelFixture {
protected:
    // The level started with gun `id` stored, fire open and `bullets` to shoot.
    void StartWith(int id, int bullets = 5) {
        // The id goes into the save record before the load, because the level takes its gun from
        // there. The bullet count is set last, so that nothing in the load or the entrance can
        // overwrite it.
        SaveDataCom::Instance().CurrentGunId = id;
        LoadLevel();
        if (id == 13) {
            // The rocket opens fire when its raise after the entrance has played.
            RunFrames(1);
            PlayThrough("begin");
            PlayThrough("rocket");
        }
        PlayEntrance();
        Shared()._currentBulletCount = bullets;
    }
    // Both helpers read world positions at the moment of the call. A value taken before the mount
    // turns no longer fits afterwards.
    Vec3 Muzzle() { return GunInHand()._startPoint->transform().position(); }
    Vec3 EndPoint() { return GunInHand()._localOffsetEndPoint->transform().position(); }
};

// With dist the finger's distance from the mount and h the muzzle's offset, the length along the
// muzzle's line is sqrt(dist² - h²), then raised to the gun's floor. If h is greater than dist the
// root has no real value and 2 is used: a handgun keeps that 2, although it lifts 1.9 to 2.5,
// while gun 13 lifts it to 4.5.
TEST_F(GunTest, TheAimLengthFollowsTheFingerAndTheGunsFloor) {
    struct Case {
        float dist, h;
        int gun;
        bool arc;
        float want;
    };
    for (Case c : {
             Case{2.2f, 0, 1, false, 2.2f},   // a handgun keeps 2.2
             Case{1.9f, 0, 1, false, 2.5f},   // and lifts 1.9 to 2.5
             Case{0.1f, 0.5f, 1, false, 2},   // closer than the muzzle's offset: 2 out, kept
             Case{0.1f, 0.5f, 13, false, 4.5f},
             Case{5, 0, 13, false, 5},
             Case{3, 0, 14, false, 8},
             Case{3, 0, 4, false, 3.5f},
             Case{3, 0, 5, false, 3.5f},
             Case{3, 0, 7, false, 4},
             Case{3, 0, 8, false, 4.5f},
             Case{3, 0, 11, false, 4.5f},
             Case{1.5f, 0, 6, false, 2.5f},
             Case{5, 3, 12, false, 4},        // sqrt(25 - 9)
             Case{3, 0, 15, true, 3},         // the arc knows only the last rule
             Case{1, 0, 15, true, 2.5f},
         }) {
        SCOPED_TRACE("gun " + std::to_string(c.gun) + " at " + std::to_string(c.dist));
        EXPECT_FLOAT_EQ(Gun::AimLength(c.dist, c.h, c.gun, c.arc), c.want);
    }
}

TEST_F(GunTest, AimingDrawsTheLineScaresTheEnemyInItAndTheReleaseFires) {
    StartWith(1, 4);
    GameObject* enemy = TargetEnemy("Target", {8, 1.2f});
    RunFrames(2);
    // The finger and the enemy share y 1.2, which is the muzzle's height: the mount at y 1 plus an
    // offset of 0.2. The level line therefore passes through both.
    TouchDown(Pixel({6, 1.2f}));
    RunFrames(2);
    Gun& gun = GunInHand();
    EXPECT_TRUE(gun.isDown);
    EXPECT_TRUE(Manager().RightHandFollow);
    // The right hand follows the grip while the finger aims.
    EXPECT_EQ(HeroRig()._limb_hand_R_Target->transform().position(), gun.R_hand->transform().position());
    EXPECT_TRUE(gun.cursor()->activeSelf());
    EXPECT_NEAR(gun.cursor()->transform().position().x, 6, 1e-4f);
    // The end point lies on the muzzle's line, as far from the mount as the finger.
    const float dist = Vec2::Distance({0.5f, 1}, {6, 1.2f});
    EXPECT_NEAR(gun._localOffsetEndPoint->transform().localPosition().x, std::sqrt(dist * dist - 0.04f), 1e-4f);

    eng::LineRenderer& line = AimLine();
    EXPECT_TRUE(line.enabled());
    EXPECT_EQ(line.startColor, (eng::Color{1, 1, 0, 0.5f}));
    EXPECT_EQ(line.endColor, (eng::Color{0, 1, 1, 0.5f}));
    EXPECT_FLOAT_EQ(line.startWidth, GunRowOrFallback(1)->line * 0.05f);
    ASSERT_EQ(line.positions.size(), 2u);
    EXPECT_EQ(line.positions[0], Muzzle());
    // The line is drawn 100 units past the muzzle, not just to the finger or to the enemy it hits.
    EXPECT_NEAR(line.positions[1].x, Muzzle().x + 100, 1e-3f);

    Enemy& scared = *enemy->GetComponent<Enemy>();
    EXPECT_EQ(scared.state, Enemy::EnemyState::Passive);
    // The gun remembers whom it frightened, so that the release can set that enemy back to Idle
    // and then clear the reference.
    EXPECT_EQ(gun.EnemyPassive.Get(), &scared);
    EXPECT_TRUE(Shared().gameObject().GetComponent<eng::AudioSource>()->enabled());

    TouchUp(Pixel({6, 1.2f}));
    RunFrames(1);
    EXPECT_FALSE(gun.isDown);
    EXPECT_FALSE(line.enabled());
    EXPECT_FALSE(gun.cursor()->activeSelf());
    EXPECT_FALSE(Manager().RightHandFollow);
    EXPECT_EQ(scared.state, Enemy::EnemyState::Idle);
    EXPECT_FALSE(gun.EnemyPassive);
    ASSERT_EQ(Bullets().size(), 1u);
    Bullet& bullet = *Bullets()[0];
    EXPECT_EQ(bullet.gameObject().name(), "Hand(Clone)");
    // Placed at the muzzle with the muzzle's rotation, it has made at most its first steps.
    EXPECT_NEAR(bullet.transform().position().y, Muzzle().y, 1e-4f);
    EXPECT_LE(Vec2::Distance({bullet.transform().position().x, 0}, {Muzzle().x, 0}), bullet.bulletPower * 0.04f);
    EXPECT_TRUE(bullet.isMove);
    // The direction is the plain difference between end point and muzzle, not a unit vector, so
    // its length varies with the aim.
    EXPECT_NEAR(bullet.inDirection.x, EndPoint().x - Muzzle().x, 1e-4f);
    EXPECT_EQ(Shared()._currentBulletCount, 3);
    EXPECT_EQ(BulletsShown(), 3);
    EXPECT_EQ(gun._gunAnimator->GetCurrentAnimatorStateInfo().name, "fire");
    EXPECT_EQ(SoundsPlayed("HandGunFire"), 1);
}

// Who is frightened depends on what the line hits: an enemy itself, the character a head zone
// points to, or the parent of a tagged body part. The gun remembers one of them at a time, so the
// calming at the end is checked on the first enemy alone.
TEST_F(GunTest, TheAimCalmsAnEnemyItLeavesAndLeavesTheDeadAlone) {
    StartWith(1);
    GameObject* enemy = TargetEnemy("Target", {8, 1.2f});
    GameObject* dead = TargetEnemy("Dead", {8, 3});
    // A head zone leads to its character.
    GameObject* head = eng::CreateObject("HeadZone");
    head->SetTag(LevelContract::TagHead);
    head->transform().SetPosition({8, 5, 0});
    head->AddComponent<eng::BoxCollider2D>()->SetIsTrigger(true);
    GameObject* owner = eng::CreateObject("Owner");
    owner->AddComponent<Enemy>();
    head->AddComponent<FakeHead>()->enemy = owner;
    // A body part tagged "Enemy" scares the character it belongs to.
    GameObject* character = eng::CreateObject("Character");
    character->AddComponent<Enemy>();
    GameObject* part = eng::CreateObject("Arm", character);
    part->SetTag(LevelContract::TagEnemy);
    part->transform().SetPosition({8, 7, 0});
    part->AddComponent<eng::BoxCollider2D>()->SetIsTrigger(true);
    RunFrames(2);
    dead->GetComponent<Enemy>()->state = Enemy::EnemyState::Dead;
    Gun& gun = GunInHand();

    // The rig has no solver: the gun's own line is level, so the test turns the mount.
    auto aimAt = [&](float y) {
        GameObject* mount = HeroRig()._gun.Get();
        const Vec3 m = mount->transform().position();
        // The angle from the mount to the target's column at x 8. With the mount at (0.5, 1) and y
        // 3 it is atan2(2, 7.5), about 14.9 degrees. The muzzle's offset shifts the line by about
        // 0.2, which still meets the colliders.
        const float deg = std::atan2(y - m.y, 8 - m.x) * eng::Rad2Deg;
        mount->transform().SetEulerAngles({0, 0, deg});
        // No release comes between two calls, so the aim passes straight from one target to the
        // next without a shot.
        TouchDown(Pixel({8, y}));
        RunFrames(1);
    };
    aimAt(1.2f);
    EXPECT_EQ(enemy->GetComponent<Enemy>()->state, Enemy::EnemyState::Passive);
    aimAt(3);
    EXPECT_EQ(dead->GetComponent<Enemy>()->state, Enemy::EnemyState::Dead);
    // The first enemy scared stays remembered; the aim off it on another character calms nothing.
    EXPECT_EQ(gun.EnemyPassive.Get(), enemy->GetComponent<Enemy>());
    aimAt(5);
    EXPECT_EQ(owner->GetComponent<Enemy>()->state, Enemy::EnemyState::Passive);
    aimAt(7);
    EXPECT_EQ(character->GetComponent<Enemy>()->state, Enemy::EnemyState::Passive);
    // With no character in the line, the remembered enemy is calmed, the reference cleared and the
    // sound switched off. Moving on to another character did none of this.
    aimAt(-4); // nothing in the line
    EXPECT_EQ(enemy->GetComponent<Enemy>()->state, Enemy::EnemyState::Idle);
    EXPECT_FALSE(gun.EnemyPassive);
    EXPECT_FALSE(Shared().gameObject().GetComponent<eng::AudioSource>()->enabled());
}

TEST_F(GunTest, AnAimWithMuzzleAndEndPointInOnePlaceSkipsTheRayAndKeepsTheLine) {
    StartWith(1);
    GameObject* enemy = TargetEnemy("Target", {8, 1.2f});
    RunFrames(2);
    TouchDown(Pixel({6, 1.2f}));
    RunFrames(1);
    // A copy, since the next aim could rewrite the line's own list.
    const std::vector<Vec3> drawn = AimLine().positions;
    ASSERT_EQ(enemy->GetComponent<Enemy>()->state, Enemy::EnemyState::Passive);

    // The muzzle moved out to where a near finger puts the end point (2.5 units out).
    Gun& gun = GunInHand();
    // The height of 0 matters as well as the 2.5. With no offset left, the finger's distance of
    // about 0.14 is lifted to the handgun's 2.5, exactly where the muzzle now stands. With the
    // offset of 0.2 the finger would be nearer than h, and the end point would land at 2.
    gun._startPoint->transform().SetLocalPosition({2.5f, 0, 0});
    TouchDown(Pixel({0.6f, 1.1f}));
    RunFrames(1);
    EXPECT_EQ(gun._localOffsetEndPoint->transform().localPosition(), (Vec3{2.5f, 0, 0}));
    // Two equal points give no direction to cast in, so this aim leaves both the drawn points and
    // the frightened enemy as they were.
    EXPECT_EQ(AimLine().positions, drawn);
    EXPECT_EQ(enemy->GetComponent<Enemy>()->state, Enemy::EnemyState::Passive);
    EXPECT_EQ(gun.EnemyPassive.Get(), enemy->GetComponent<Enemy>());

    // Fired so, the bullet gets the zero direction and the rest of the shot goes on.
    TouchUp(Pixel({0.6f, 1.1f}));
    RunFrames(1);
    ASSERT_EQ(Bullets().size(), 1u);
    EXPECT_EQ(Bullets()[0]->inDirection, (Vec2{0, 0}));
    EXPECT_EQ(Shared()._currentBulletCount, 4);
}

// The turn is made on the hero's parent, not on the hero's own object: a finger to the left gives
// 180 degrees about y, one to the right gives 0.
TEST_F(GunTest, TheFingerTurnsTheHero) {
    StartWith(1);
    GameObject* holder = Hero().gameObject().parent();
    TouchDown(Pixel({-3, 1}));
    RunFrames(1);
    EXPECT_EQ(holder->transform().localEulerAngles(), (Vec3{0, 180, 0}));
    TouchDown(Pixel({3, 1}));
    RunFrames(1);
    EXPECT_EQ(holder->transform().localEulerAngles(), (Vec3{0, 0, 0}));
}

TEST_F(GunTest, TouchesOverTheUiOrOfOtherFingersDoNotAim) {
    StartWith(1);
    // The check works on pixels: the world point at y 11 lies above 1000 and counts as UI, the one
    // at y 1 does not. Finger 1 is clear of the UI and is ignored for its index alone.
    eng::Input::Get().SetOverUiTest([](Vec2 p) { return p.y > 1000; });
    TouchDown(Pixel({5, 11}));
    TouchDown(Pixel({5, 1}), 1);
    RunFrames(2);
    EXPECT_FALSE(GunInHand().isDown);
    EXPECT_FALSE(AimLine().enabled());

    // Aimed off the UI, released over it: nothing is fired and the aim stays drawn.
    TouchUp(Pixel({5, 11}));
    TouchUp(Pixel({5, 1}), 1);
    RunFrames(1);
    TouchDown(Pixel({5, 1}));
    RunFrames(1);
    // The press was accepted off the UI. Sliding the finger first makes the release fall where the
    // check says UI.
    eng::Input::Get().Feed({eng::PointerPhase::Move, 0, Pixel({5, 11})});
    RunFrames(1);
    TouchUp(Pixel({5, 11}));
    RunFrames(1);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_TRUE(AimLine().enabled());
    EXPECT_EQ(Shared()._currentBulletCount, 5);
    // The input object is shared, so the check is taken out again for the tests that follow.
    eng::Input::Get().SetOverUiTest({});
}

// The class of each gun decides the bullet it fires and whether a shot uses a bullet: the table of
// gun classes (handgun 1, 2, 3, 9, 10; shotgun 4, 5 with their own shots; rocket 13, which uses
// none; every other gun a rifle).
TEST_F(GunTest, EachClassSpawnsItsBulletAndUsesBulletsByTheTable) {
    using S = gameplay::GameManager::GunState;
    struct Case {
        int gun;
        const char* bullet;
        int used;
        S kind;
    };
    for (Case c : {Case{1, "Hand", 1, S::handGun}, Case{2, "Hand", 1, S::handGun}, Case{3, "Hand", 1, S::handGun},
                   Case{9, "Hand", 1, S::handGun}, Case{10, "Hand", 1, S::handGun}, Case{4, "Shotgun1", 1, S::shotgun},
                   Case{5, "Shotgun2", 1, S::shotgun}, Case{6, "Rifle", 1, S::rifle}, Case{7, "Rifle", 1, S::rifle},
                   Case{8, "Rifle", 1, S::rifle}, Case{11, "Rifle", 1, S::rifle}, Case{12, "Rifle", 1, S::rifle},
                   Case{13, "Rocket", 0, S::rocket}}) {
        SCOPED_TRACE("gun " + std::to_string(c.gun));
        StartWith(c.gun);
        Shoot({6, 1.2f});
        EXPECT_EQ(Manager().BulletPool->SpawnedCount(), 1);
        EXPECT_NE(eng::Find(std::string(c.bullet) + "(Clone)"), nullptr);
        EXPECT_EQ(Shared()._currentBulletCount, 5 - c.used);
        EXPECT_EQ(Manager().GetGunType(), c.kind);
    }
}

TEST_F(GunTest, TheShotgunsPelletsFlyFannedAroundTheMuzzlesDirection) {
    StartWith(4);
    // The solver would turn the arm toward the finger; the test turns the mount itself.
    HeroRig()._gun->transform().SetEulerAngles({0, 0, 30});
    // Taken after the turn and before the shot, because the pellets' angles are measured from this
    // point.
    const Vec3 muzzle = Muzzle();
    Shoot({6, 4});
    RunFrames(3);
    std::vector<Bullet*> pellets = Bullets();
    ASSERT_EQ(pellets.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const Vec3 d = pellets[i]->transform().position() - muzzle;
        // The pellets lie 10 degrees apart around the muzzle's 30: 20, 30 and 40. The finger at
        // (6, 4) is about 28.6 degrees up from the mount, so this also shows that the muzzle sets
        // the direction.
        EXPECT_NEAR(std::atan2(d.y, d.x) * eng::Rad2Deg, 20.0f + 10 * i, 0.1f);
    }
    // One shot, one bullet used.
    EXPECT_EQ(Shared()._currentBulletCount, 4);
}

TEST_F(GunTest, TheGatlingFiresEveryFifthOfASecondWhileHeldAndOnceOnReleaseWithoutUsingBullets) {
    StartWith(1, 3);
    // The gatling is a temporary gun over the stored gun 1. Its clip has to play through before
    // fire is open with it.
    Hero().Gatling();
    PlayThrough("gatling");
    RunFrames(2);
    ASSERT_TRUE(Manager().canFire);
    TouchDown(Pixel({6, 1.2f}));
    RunFrames(61); // a second held
    EXPECT_TRUE(GunInHand().isGatling);
    const size_t held = Bullets().size();
    // One shot every 0.2 s makes five in a second, but the first or last can fall just outside the
    // frames run, so four is accepted too.
    EXPECT_GE(held, 4u);
    EXPECT_LE(held, 5u);
    TouchUp(Pixel({6, 1.2f}));
    RunFrames(1);
    // The release adds exactly one shot to those fired while held. The count of 3 below belongs to
    // the level's bullets and stays untouched, though more than that were fired.
    EXPECT_EQ(Bullets().size(), held + 1);
    EXPECT_FALSE(GunInHand().isGatling);
    EXPECT_EQ(Bullets()[0]->gameObject().name(), "Gatlin(Clone)");
    EXPECT_EQ(Shared()._currentBulletCount, 3);
}

TEST_F(GunTest, TheGrenadesArcShowsHalfItsFlightAndTheThrowLandsOnTheMarker) {
    StartWith(1);
    Hero().ShouLei();
    RunFrames(1);
    Gun& grenade = GunInHand();
    ASSERT_EQ(&grenade, Hero()._gun4.Get());
    TouchDown(Pixel({6, 1}));
    RunFrames(1);
    GameObject* marker = eng::FindWithTag(LevelContract::TagLuodian);
    EXPECT_FLOAT_EQ(marker->transform().position().x, 6);
    EXPECT_FLOAT_EQ(marker->transform().position().y, -2);
    ASSERT_EQ(grenade._path.size(), 100u);
    ASSERT_EQ(grenade._path2.size(), 50u);
    const Vec3 p0 = grenade._startPoint->transform().position();
    EXPECT_EQ(grenade.p0, p0);
    // Six times the finger's height above the landing marker: 6 x (1 - (-2)).
    const Vec3 p1 = (p0 + marker->transform().position()) * 0.5f + Vec3{0, 18, 0};
    EXPECT_NEAR(grenade.p1.x, p1.x, 1e-4f);
    EXPECT_NEAR(grenade.p1.y, p1.y, 1e-4f);
    EXPECT_EQ(grenade._path.back(), marker->transform().position());
    const Vec3 half = grenade.p0 * 0.25f + grenade.p1 * 0.5f + marker->transform().position() * 0.25f;
    EXPECT_NEAR(grenade._path2.back().x, half.x, 1e-4f);
    EXPECT_NEAR(grenade._path2.back().y, half.y, 1e-4f);
    eng::LineRenderer& arc = *Hero()._shootLineForGrenade;
    EXPECT_TRUE(arc.enabled());
    EXPECT_EQ(arc.positions, grenade._path2);

    TouchUp(Pixel({6, 1}));
    RunFrames(1);
    EXPECT_FALSE(Manager().canFire);
    EXPECT_TRUE(grenade.shouleirotate);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_EQ(Shared()._currentBulletCount, 5);
    RunFrames(60 * 6 + 2);
    EXPECT_TRUE(Manager().canFire);
    EXPECT_NEAR(grenade.transform().position().x, 6, 1e-3f);
    EXPECT_EQ(grenade.GetComponent<FakeGrenade>()->blasts, 1);

    // A grenade still flying when the level ends blows up, but fire stays shut.
    TouchDown(Pixel({3, 1}));
    RunFrames(1);
    TouchUp(Pixel({3, 1}));
    RunFrames(1);
    Hero().PlayEndAni(true);
    RunFrames(60 * 6 + 2);
    EXPECT_EQ(grenade.GetComponent<FakeGrenade>()->blasts, 2);
    EXPECT_FALSE(Manager().canFire);
}

TEST_F(GunTest, TheLastShotEndsFireUnlessATemporaryGunIsInHand) {
    // Static because the listener is a plain function pointer and cannot capture a local. It is
    // set back to 0 by hand, since a static keeps its value if the test runs again in the same
    // process.
    static int hidden = 0;
    hidden = 0;
    StartWith(1, 1);
    ComEventCenter::AddListener(ComEventTypeEnum::HideUIManagerBtn, +[] { ++hidden; });
    Shoot({6, 1.2f});
    EXPECT_EQ(Shared()._currentBulletCount, 0);
    // The level started with a single bullet, so this shot brings the count to 0, shuts fire and
    // sends the hide event once.
    EXPECT_TRUE(Shared().BulletOver);
    EXPECT_FALSE(Manager().canFire);
    EXPECT_EQ(hidden, 1);

    // A state the table does not reach: the gatling in hand with no bullet left.
    Shared().BulletOver = false;
    Hero().Gatling();
    PlayThrough("gatling");
    RunFrames(2);
    Shoot({6, 1.2f}, 1);
    // The flag was cleared by hand above, so staying false shows that a temporary gun's shot does
    // not end the fire, even at a count of 0. After it the stored gun 1 is current and the gatling
    // is put away.
    EXPECT_FALSE(Shared().BulletOver);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(Shared().CurrentGunId, 1);
    EXPECT_FALSE(Hero()._gun3->gameObject().activeSelf());
}

TEST_F(GunTest, AShotVibratesOnlyWithVibrationOn) {
    auto recording = std::make_unique<eng::RecordingVibrationBridge>();
    // Ownership moves away in the next statement, so a plain pointer is kept to read the calls. It
    // is valid until the previous bridge is put back at the end.
    eng::RecordingVibrationBridge* bridge = recording.get();
    auto previous = eng::VibrationBridge::SetCurrent(std::move(recording));
    SaveDataCom::Instance().MuteVibrate = true;
    StartWith(1);
    Shoot({6, 1.2f});
    EXPECT_TRUE(bridge->Calls().empty());
    // Changed without loading the level again, so the setting has to be looked up at each shot and
    // not kept from the start.
    SaveDataCom::Instance().MuteVibrate = false;
    Shoot({6, 1.2f});
    ASSERT_EQ(bridge->Calls().size(), 1u);
    EXPECT_EQ(bridge->Calls()[0],
              (eng::RecordingVibrationBridge::Call{GunInHand().gameObject().name(), {0, 100}, -1}));
    eng::VibrationBridge::SetCurrent(std::move(previous));
}

TEST_F(GunTest, SkinsChangeOnlyTheResolversThatHaveTheLabel) {
    SaveDataCom& save = SaveDataCom::Instance();
    save.GunSkinDic[0] = 3;
    // The hand holding this gun is drawn in the hero's colours for the gun's skin.
    assets.Write(GunPath(1) + ".json", R"({"name": "Gun", "components": [
        {"type": "Gun", "_startPoint": "@muzzle", "_sprite": "@art", "HandRightSprite": "@hand"},
        {"type": "SpriteLibrary", "spriteLibraryAsset": "Anim/Gun/GunLib"}],
      "children": [{"name": "Muzzle", "id": "muzzle", "position": [1, 0.2]},
        {"name": "Art", "id": "art", "children": [
          {"name": "Body", "components": [{"type": "SpriteResolver", "label": "00"}]},
          {"name": "Barrel", "components": [{"type": "SpriteResolver", "label": "00"}]}]},
        {"name": "Hand", "id": "hand", "components": [{"type": "SpriteResolver", "label": "00"}]}]})");
    StartWith(1);
    const eng::SpriteResolver& hand = *GunInHand().HandRightSprite;
    // The record's value as the gun was made, before its skin was stored back.
    EXPECT_EQ(hand.GetCategory(), heroName + "03");
    EXPECT_EQ(hand.GetLabel(), "00");
    Gun& gun = GunInHand();
    ASSERT_EQ(gun._spriteResolvers.size(), 2u);
    const eng::SpriteResolver& body = *gun._spriteResolvers[0];
    const eng::SpriteResolver& barrel = *gun._spriteResolvers[1];
    // A stored skin above 1 is stored back as 1 and worn where the library has it.
    EXPECT_EQ(save.GunSkinDic.at(0), 1);
    EXPECT_EQ(body.GetLabel(), "01");
    EXPECT_EQ(body.GetCategory(), "Body");
    EXPECT_EQ(barrel.GetLabel(), "00");
    gun.ChangeSkinForMessage(1, 0);
    EXPECT_EQ(body.GetLabel(), "00");
    gun.ChangeSkinForMessage(1, 1);
    EXPECT_EQ(body.GetLabel(), "01");

    // A stored gun id at the bottom of an int reads the skin of index INT_MIN; `id - 1` must not wrap.
    save.CurrentGunId = INT_MIN;
    save.GunSkinDic[INT_MIN] = 2;
    gun.ChangeSkin();
    EXPECT_EQ(save.GunSkinDic.at(INT_MIN), 1);
    EXPECT_EQ(save.GunSkinDic.count(INT_MAX), 0u);
    EXPECT_EQ(body.GetLabel(), "01");
}
