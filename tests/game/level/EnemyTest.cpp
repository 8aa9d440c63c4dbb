/*
 * Puts characters through hits, falls, blasts, acid and idling, and checks their state, their
 * animator and what the level makes of it. Tests that follow the outcome set EnemyCount by hand,
 * act on a character and then run steps, because parts of a death come a step or some seconds
 * later. endAni collects the announced results in order, true for a win and false for a loss.
 * Timed checks look shortly before and shortly after the expected moment.
 */
#include "CharacterFixture.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/SpriteLibrary.h"
#include "engine/anim/SpriteResolver.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/BodySkinCtrl.h"

#include <algorithm>

namespace characters {
namespace {

using eng::GameObject;
using eng::Vec2;
using State = Enemy::EnemyState;

class EnemyTest : public CharacterFixture {
protected:
    // A character that stands on the ground: a dynamic upright body with a solid box.
    Enemy* Standing(const std::string& name, Vec2 pos) {
        Enemy* e = Character(name, pos);
        auto* rb = e->gameObject().AddComponent<eng::Rigidbody2D>();
        rb->SetFixedRotation(true);
        // The box is 1.8 high around the centre, so the feet are 0.9 below the position. A
        // platform centred at -1 and 0.2 thick has its top at -0.9, exactly under them.
        e->gameObject().AddComponent<eng::BoxCollider2D>()->SetSize({0.6f, 1.8f});
        return e;
    }
    // Runs `seconds` and returns the states the character's animator went through, repeats merged.
    std::vector<std::string> Watch(Enemy& e, float seconds) {
        std::vector<std::string> seen;
        // Rounding to the nearest step keeps a small floating-point error in the division from
        // dropping the last one.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kStep)); ++i) {
            // The animator is read after each step, so the first entry is the state one step into
            // the watch, not the one before it.
            Steps(1);
            const std::string now = Playing(e);
            if (seen.empty() || seen.back() != now) seen.push_back(now);
        }
        return seen;
    }
};

TEST_F(EnemyTest, TheLastEnemysDeathWinsInTheNextFrameAndTheHideRoutineChecksAgain) {
    // The count is given here and the deaths only lower it, so the second death is the one that
    // wins.
    Shared().EnemyCount = 2;
    Enemy* a = Character("A", {-2, 0});
    Enemy* b = Character("B", {2, 0});
    Steps(1);
    a->OnHit({-2, 0, 0}, false);
    EXPECT_EQ(a->state, State::Dead) << "dead at once";
    Steps(1);
    EXPECT_EQ(Shared().EnemyCount, 1);
    EXPECT_TRUE(endAni.empty());
    // OnHit marks the character dead within the call, but the count and the result wait for the
    // next step. That is why the count is checked on both sides of Steps(1).
    b->OnHit({2, 0, 0}, false);
    EXPECT_EQ(Shared().EnemyCount, 1) << "counted after the frame's wait";
    Steps(1);
    EXPECT_EQ(Shared().EnemyCount, 0);
    EXPECT_EQ(endAni, std::vector<bool>{true});
    EXPECT_TRUE(Shared().isVictory);
    EXPECT_EQ(Playing(*b), "Dead");
    EXPECT_FALSE(b->gameObject().GetComponent<eng::CapsuleCollider2D>()->enabled());
    // A second kill of a dead character only starts another hide routine.
    b->OnHit({2, 0, 0}, false);
    Steps(1);
    // The repeated hit must not count again, or the level would stand at -1 enemies.
    EXPECT_EQ(Shared().EnemyCount, 0);
    // Bodies are hidden about four seconds after the death: 3.9 s is still too early, and 0.2 s
    // more is enough for both.
    Seconds(3.9f);
    EXPECT_TRUE(b->gameObject().activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_FALSE(b->gameObject().activeSelf());
    // Each hide routine asks for the win again; the second one of B dies with its object.
    EXPECT_EQ(endAni, (std::vector<bool>{true, true, true}));
}

TEST_F(EnemyTest, AHostagesDeathLosesAtOnceAndLeavesTheCountAlone) {
    Shared().EnemyCount = 2;
    Enemy* hostage = Character("Hostage", {0, 0}, true);
    Steps(1);
    hostage->OnHit({0, 0, 0}, false);
    Steps(1);
    EXPECT_TRUE(Shared().hostagedie);
    EXPECT_EQ(Shared().EnemyCount, 2);
    // One loss is announced although two enemies are still counted, so the result does not wait
    // for the count.
    EXPECT_EQ(endAni, std::vector<bool>{false});
    EXPECT_FALSE(Shared().isVictory);
}

TEST_F(EnemyTest, AGrenadeBlastThatCatchesTheHostageFirstLosesEvenWhenItKillsTheLastEnemy) {
    Shared().EnemyCount = 1;
    Enemy* hostage = Character("Hostage", {0, 0}, true);
    Enemy* enemy = Character("Enemy", {2, 0});
    Steps(1);
    // Both hits fall in the same step, and their order is the order of the results below: the loss
    // first, then the win.
    hostage->OnHitForGrenade({0, 0, 0}, false);
    enemy->OnHitForGrenade({2, 0, 0}, false);
    // The grenade kills without the frame's wait.
    EXPECT_EQ(enemy->state, State::Dead);
    EXPECT_EQ(enemy->dy, Enemy::DieType::BoomHit);
    EXPECT_EQ(Shared().EnemyCount, 0);
    EXPECT_EQ(endAni, (std::vector<bool>{false, true}));
    EXPECT_FALSE(Shared().isVictory) << "the grenade's kill does not record the win";
    // A blast that finds the character dead leaves it as it lies.
    enemy->OnHitForGrenade({2, 0, 0}, false);
    // A second count would give -1 here.
    EXPECT_EQ(Shared().EnemyCount, 0);
}

struct FallCase {
    const char* name;
    float groundTop; // the character stands with its feet at -0.9 on a platform that is removed
    bool dies;
};

class EnemyFallTest : public EnemyTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(EnemyFallTest, AFallOfFiveUnitsKillsOnTouchingGroundAShorterOneLands) {
    const FallCase c = GetParam();
    Shared().EnemyCount = 1;
    GameObject* platform = Wall("Platform", {0, -1}, {2, 0.2f});
    // The ground is 0.2 thick, so its centre lies 0.1 below the wanted top. With a top of -2.4 the
    // feet fall 1.5 units from -0.9, with -6.4 they fall 5.5.
    Wall("Ground", {0, c.groundTop - 0.1f}, {20, 0.2f});
    Enemy* e = Standing("Enemy", {0, 0});
    // The character first settles on the platform. The check that follows makes sure the fall
    // begins at height 0 and not from a slip.
    Steps(10);
    ASSERT_NEAR(e->transform().position().y, 0, 0.05f);
    eng::Destroy(platform);
    const std::vector<std::string> seen = Watch(*e, 2);
    EXPECT_EQ(e->state == State::Dead, c.dies);
    if (c.dies) {
        EXPECT_EQ(seen, (std::vector<std::string>{"Idle", "falldown", "Dead"}));
        EXPECT_EQ(e->dy, Enemy::DieType::FreeFall);
        EXPECT_TRUE(e->isDownToDie);
        // Two seconds are too short for the hide routine to ask for the win again, so exactly one
        // result is expected.
        EXPECT_EQ(endAni, std::vector<bool>{true});
    } else {
        EXPECT_EQ(seen, (std::vector<std::string>{"Idle", "falldown", "Idle"})) << "landed alive";
        EXPECT_EQ(e->state, State::Idle);
        EXPECT_TRUE(endAni.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Drops, EnemyFallTest,
                         ::testing::Values(FallCase{"OneAndAHalf", -2.4f, false}, FallCase{"FiveAndAHalf", -6.4f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The height is compared either way: a character that has landed once dies the moment it is five
// units from where it started, up as well as down, without touching ground again.
TEST_F(EnemyTest, ACharacterThatLandedOnceDiesFiveUnitsFromItsStartHeightEvenUpwards) {
    GameObject* platform = Wall("Platform", {0, -1}, {2, 0.2f});
    // The ground's top is at -2.4, a drop of 1.5 units, which the character survives and so has
    // landed once.
    Wall("Ground", {0, -2.5f}, {20, 0.2f});
    Enemy* e = Standing("Enemy", {0, 0});
    Steps(10);
    eng::Destroy(platform);
    Seconds(2);
    ASSERT_EQ(e->state, State::Idle);
    auto* rb = e->gameObject().GetComponent<eng::Rigidbody2D>();
    // Without gravity the character stays at the height it is put at, so each step judges exactly
    // that height.
    rb->SetGravityScale(0);
    e->transform().SetPosition({0, 4.9f, 0});
    Steps(1);
    EXPECT_NE(e->state, State::Dead);
    // The limit itself kills: 4.9 units from the start height 0 leaves it alive, 5.0 does not.
    e->transform().SetPosition({0, 5.0f, 0});
    Steps(1);
    EXPECT_EQ(e->state, State::Dead);
    EXPECT_EQ(e->dy, Enemy::DieType::FreeFall);
}

TEST_F(EnemyTest, IdleFidgetsAfterFourSecondsAndReturnsWhenTheFidgetEnds) {
    Enemy* e = Character("Enemy", {0, 0});
    Steps(1);
    const eng::Animator& anim = AnimatorOf(*e);
    ASSERT_EQ(Playing(*e), "Idle");
    // The idle clip is one of the list's, in the override controller now running.
    const std::string idleClip = anim.currentClip()->name();
    EXPECT_TRUE(idleClip == "Idle_a" || idleClip == "Idle_b") << idleClip;
    // The checks lie at about 3.9 s and 4.1 s for the start of the fidget, then 0.9 s and 1.1 s
    // later for its end.
    Seconds(3.9f);
    EXPECT_EQ(e->state, State::Idle);
    Seconds(0.2f);
    EXPECT_EQ(e->state, State::Normal);
    EXPECT_EQ(Playing(*e), "normal");
    Seconds(0.9f);
    EXPECT_EQ(e->state, State::Normal);
    Seconds(0.2f);
    EXPECT_EQ(e->state, State::Idle) << "the one-second fidget has played through";
    EXPECT_EQ(Playing(*e), "Idle");
    EXPECT_EQ(anim.currentClip()->name(), idleClip) << "the clips are drawn once";
}

TEST_F(EnemyTest, EveryoneAliveCheersOnALossOnlyHostagesOnAWin) {
    Enemy* enemy = Character("Enemy", {0, 0});
    Enemy* hostage = Character("Hostage", {2, 0}, true);
    Enemy* dead = Character("Dead", {4, 0});
    Steps(1);
    // The grenade's hit kills within the call, so the character is already dead when the events
    // arrive and must ignore both.
    dead->OnHitForGrenade({}, false);
    // In this event true stands for a loss, the reverse of the values in endAni. False is sent
    // first, because after true the enemy would already be cheering and the hostages-only case
    // could not be seen.
    ComEventCenter::Broadcast(ComEventTypeEnum::PlayVictoryAni, false);
    EXPECT_EQ(enemy->state, State::Idle);
    EXPECT_EQ(hostage->state, State::Victory);
    EXPECT_EQ(Playing(*hostage), "victory");
    ComEventCenter::Broadcast(ComEventTypeEnum::PlayVictoryAni, true);
    EXPECT_EQ(enemy->state, State::Victory);
    EXPECT_EQ(dead->state, State::Dead);
    // Removed with the character.
    eng::Destroy(&enemy->gameObject());
    // The listener goes when the object is really destroyed, during the step. Of the three
    // characters two still listen, the dead one among them.
    Steps(1);
    EXPECT_EQ(ComEventCenter::ListenerCount(ComEventTypeEnum::PlayVictoryAni), 2u);
}

TEST_F(EnemyTest, AcidKillsAtOnceAndTheBodyIsGoneThreeSecondsLater) {
    Shared().EnemyCount = 1;
    Enemy* e = Character("Enemy", {0, 0});
    Steps(1);
    GameObject* acid = eng::CreateObject("Acid");
    acid->SetTag("AcidWater");
    acid->transform().SetPosition({0, -0.5f, 0});
    auto* rb = acid->AddComponent<eng::Rigidbody2D>();
    // Without gravity the pool stays where it is put. It reaches from -1 to 0 in height and so
    // covers the lower half of the character.
    rb->SetGravityScale(0);
    auto* box = acid->AddComponent<eng::BoxCollider2D>();
    box->SetSize({2, 1});
    box->SetIsTrigger(true);
    Steps(1);
    EXPECT_TRUE(e->fushi);
    EXPECT_EQ(e->state, State::Dead);
    EXPECT_EQ(e->dy, Enemy::DieType::AcidPool);
    // A body in acid is hidden after three seconds, one sooner than after a bullet.
    Seconds(2.9f);
    EXPECT_TRUE(e->gameObject().activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(e->gameObject().activeSelf());
}

// libraryName is the name given to the rig object, label the skin the enemy wears at first, and
// playerSkin the hero's. The hero is a Cowboy in every case.
struct SkinCase {
    const char* name;
    std::string libraryName, label, playerSkin, expected;
};

class EnemySkinTest : public EnemyTest, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(EnemySkinTest, AnEnemyOfTheHerosKindInTheHerosSkinWearsTheOther) {
    const SkinCase c = GetParam();
    manager->PlayerName = "Cowboy";
    manager->PlayerSkinId = c.playerSkin;
    Enemy* e = Character("Enemy", {0, 0});
    GameObject* rig = eng::CreateObject(c.libraryName, &e->gameObject());
    // Every case loads the same library asset, so only the rig object's name tells a Cowboy from a
    // Pirate.
    rig->AddComponent<eng::SpriteLibrary>()->SetSpriteLibraryAsset("level/SkinLib");
    GameObject* head = eng::CreateObject("Head", rig);
    head->AddComponent<eng::SpriteRenderer>();
    auto* resolver = head->AddComponent<eng::SpriteResolver>();
    ASSERT_TRUE(resolver->SetCategoryAndLabel("Head", c.label));
    // Added last, when the rig, its library and the chosen label are in place for it to look at.
    e->gameObject().AddComponent<BodySkinCtrl>();
    Steps(1);
    EXPECT_EQ(resolver->GetLabel(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, EnemySkinTest,
    ::testing::Values(SkinCase{"SameFirstSkin", "Cowboy", "00", "00", "01"},
                      SkinCase{"SameSecondSkin", "Cowboy", "01", "01", "00"},
                      SkinCase{"OtherSkin", "Cowboy", "01", "00", "01"},
                      SkinCase{"OtherHero", "Pirate", "00", "00", "00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyTest, TheNearestBodyPartSkipsTheHeadTriggers) {
    Enemy* e = Character("Enemy", {0, 0});
    auto part = [&](const std::string& name, Vec2 at) {
        GameObject* g = eng::CreateObject(name, &e->gameObject());
        g->transform().SetPosition({at.x, at.y, 0});
        // A body that is not simulated still counts as a part, but does not fall away from the
        // place the test gives it.
        g->AddComponent<eng::Rigidbody2D>()->SetSimulated(false);
        return g;
    };
    part("HeadTrigger", {0, 1});
    GameObject* head = part("Head", {0, 0.8f});
    GameObject* legs = part("Legs", {0, -0.8f});
    Steps(1);
    // The point lies right on HeadTrigger, at distance 0, yet Head at 0.2 is the answer. The
    // trigger is left out by name, since it is otherwise built like the other parts.
    EXPECT_EQ(e->GetNearestPart({0, 1, 0}), &head->transform());
    // From -2 the legs are 1.2 units away and the head 2.8.
    EXPECT_EQ(e->GetNearestPart({0, -2, 0}), &legs->transform());
}

struct BloodCase {
    const char* name;
    int gun;
    bool isBoom;
    std::vector<std::string> expected; // effects made, as "<effect> under <parent>"
};

class EnemyBloodTest : public EnemyTest, public ::testing::WithParamInterface<BloodCase> {};

TEST_P(EnemyBloodTest, BloodFollowsTheGunInHandOrTheBlast) {
    const BloodCase c = GetParam();
    std::vector<std::string> made;
    Shared().CurrentGunId = c.gun;
    Enemy* e = Character("Enemy", {0, 0});
    e->_effectBloodPrefab = eng::AssetRef<GameObject>("level/Effects/Blood");
    e->_effectBloodPrefab02 = eng::AssetRef<GameObject>("level/Effects/Blood02");
    e->_effectBloodFlowing = eng::AssetRef<GameObject>("level/Effects/BloodFlowing");
    // The chest is the only part with a rigid body here, so it is the nearest one wherever the hit
    // lands.
    GameObject* chest = eng::CreateObject("Chest", &e->gameObject());
    chest->AddComponent<eng::Rigidbody2D>()->SetSimulated(false);
    for (const char* spot : {"Spot1", "Spot2"}) e->BloodPos.emplace_back(eng::CreateObject(spot, &e->gameObject()));
    Steps(1);
    e->PlayBloodEffect({0, 0.5f, 0}, c.isBoom);
    // What the pool "Bullet" lent, under the body part nearest the hit.
    for (GameObject* fx : chest->Children()) made.push_back(fx->name() + " under " + chest->name());
    for (size_t i = 0; i < e->BloodList.size(); ++i)
        if (GameObject* fx = e->BloodList[i].Get())
            made.push_back(fx->name() + " under " + fx->parent()->name());
    EXPECT_EQ(made, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, EnemyBloodTest,
    ::testing::Values(
        BloodCase{"Handgun", 1, false, {"Blood(Clone) under Chest", "BloodFlowing(Clone) under Chest"}},
        BloodCase{"Shotgun", 4, false, {"Blood02(Clone) under Chest", "BloodFlowing(Clone) under Chest"}},
        BloodCase{"Gatling", 14, false, {"BloodFlowing(Clone) under Spot1", "BloodFlowing(Clone) under Spot2"}},
        BloodCase{"Blast", 1, true, {"BloodFlowing(Clone) under Spot1", "BloodFlowing(Clone) under Spot2"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace characters
