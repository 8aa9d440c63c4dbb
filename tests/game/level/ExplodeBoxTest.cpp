// The shipped explosive boxes in a level built from the shipped level base: what sets them off,
// what their blast does, how blasts chain from box to box, and how a box ends the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PropLevelFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/PanelBase.h"
#include "game/foundation/PanelManager.h"
#include "game/level/BossTarget.h"
#include "game/level/ExplodeRange.h"
#include "game/level/Grenade.h"

namespace {

constexpr const char* ExplodeBoxPrefab = "Prefabs/Prop/ExplodeBox";
constexpr const char* TimerBoxPrefab = "Prefabs/Prop/TimerBox";
constexpr const char* AcidBoxPrefab = "Prefabs/Prop/AcidBox";
// A box standing on the ground.
constexpr float BoxY = -7.5f;

// Stands in for the chapter's boss: counts its hits.
class CountingBoss : public eng::Component, public BossTarget {
public:
    int hits = 0;
    void OnHit(eng::Vec3, bool isRocket) override { hits += isRocket ? 100 : 1; }
    void BossEscape() override {}
    void SetRoute(std::vector<eng::Transform*>, eng::Transform*, eng::Transform*) override {}
};

class ExplodeBoxTest : public PropLevelFixture {
protected:
    // Blown up: its body is no longer simulated.
    static bool BlownUp(const ExplodeBox* box) { return box->_rig && !box->_rig->simulated(); }

    // Plays frames until `box` blows up (at most `limit` seconds); the seconds it took, or -1.
    float SecondsUntilBlast(const ExplodeBox* box, float limit) {
        for (int i = 0; i * Frame < limit; ++i) {
            if (BlownUp(box)) return i * Frame;
            RunFrames(1, Frame);
        }
        return BlownUp(box) ? limit : -1;
    }
    // Fires from the left at the box's height into `box`.
    eng::GameObject* ShootBox(const ExplodeBox* box) {
        const eng::Vec3 at = box->transform().position();
        return FireBullet({at.x - 2.2f, at.y}, {at.x, at.y});
    }
    std::string HeroState() {
        eng::Animator* animator = Hero().gameObject().GetComponentInChildren<eng::Animator>(true);
        return animator ? animator->GetCurrentAnimatorStateInfo().name : "";
    }
    std::string TopPanel() {
        PanelBase* panel = PanelManager::Instance() ? PanelManager::Instance()->GetPanelPeek() : nullptr;
        return panel ? panel->gameObject().name() : "";
    }
    int Played(const std::string& clip) const {
        const auto& calls = audio->Calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const auto& c) {
            return c.kind == eng::SilentAudioBackend::Call::Kind::Play && c.clip == clip;
        }));
    }
};

TEST_F(ExplodeBoxTest, ABulletSetsTheBoxOffAndItsBlastKillsInItsRadiusOnly) {
    LoadLayout({.hero = {-5, -8}, .enemies = {{1.6f, -8}, {5.5f, -8}}, .props = {{ExplodeBoxPrefab, {0, BoxY}}}});
    std::vector<Enemy*> cast = Characters();
    ASSERT_EQ(cast.size(), 2u);
    ASSERT_EQ(Shared().EnemyCount, 2);
    ExplodeBox* box = Boxes().at(0);
    EXPECT_FALSE(box->isExplose) << "resting, nothing set it off";
    eng::GameObject* bullet = ShootBox(box);
    EXPECT_GE(SecondsUntilBlast(box, 0.5f), 0) << "a bullet sets a resting box off at once";
    Seconds(0.1f);
    EXPECT_TRUE(box->isExplose);
    EXPECT_FALSE(box->_sprite->enabled()) << "the box is gone from sight";
    EXPECT_FALSE(bullet->activeSelf()) << "the box stops the bullet";
    EXPECT_TRUE(Dead(cast[0])) << "1.6 units off, inside the blast";
    EXPECT_EQ(cast[0]->dy, Enemy::DieType::BoomHit);
    EXPECT_FALSE(Dead(cast[1])) << "5.5 units off, outside the blast";
    EXPECT_EQ(Shared().EnemyCount, 1);
    EXPECT_EQ(Played("Explose"), 1);
    EXPECT_FALSE(box->_explodeRange->_circleCollider2D->enabled()) << "the zone is never a live trigger";
    EXPECT_EQ(box->_explodeRange->_power, 20) << "a power of 0 in the content means 20";
}

TEST_F(ExplodeBoxTest, TheBlastPushesALooseIronPropByTheClosestPointLessTheCentresDirection) {
    LoadLayout({.hero = {-5, -8}, .enemies = {{5.5f, -8}}, .props = {{ExplodeBoxPrefab, {0, BoxY}}}});
    eng::GameObject* iron = eng::CreateObject("IronBox");
    iron->SetTag("Iron");
    iron->transform().SetPosition({1.5f, -5.5f, 0});
    auto* body = iron->AddComponent<eng::Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetMass(1);
    iron->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    RunFrames(1, Frame);
    ExplodeBox* box = Boxes().at(0);
    const eng::Vec2 centre{box->transform().position().x, box->transform().position().y};
    const eng::Vec2 closest = iron->GetComponent<eng::BoxCollider2D>()->ClosestPoint(centre);

    ShootBox(box);
    ASSERT_GE(SecondsUntilBlast(box, 0.5f), 0);
    const eng::Vec2 expected = closest - centre.Normalized() * 20; // mass 1: the impulse is the speed
    EXPECT_NEAR(body->linearVelocity().x, expected.x, 0.3f);
    EXPECT_NEAR(body->linearVelocity().y, expected.y, 0.3f);
}

// Three boxes in a row, each in the blast of the one before and the third out of the first's:
// the blast runs down the row a quarter of a second a box, a timed box holds it 2 s, and an acid
// box is never set off by a blast.
TEST_F(ExplodeBoxTest, BlastsChainDownARowOfBoxes) {
    struct Case {
        const char* middle;
        float secondBlast;  // after the first, or -1: never
        float thirdBlast;   // after the second
    };
    for (const Case& c : {Case{ExplodeBoxPrefab, 0.25f, 0.25f}, Case{TimerBoxPrefab, 2.0f, 0.25f},
                          Case{AcidBoxPrefab, -1, -1}}) {
        SCOPED_TRACE(c.middle);
        LoadLayout({.hero = {-6, -8},
                    .enemies = {{6, -8}},
                    .props = {{ExplodeBoxPrefab, {-2.5f, BoxY}}, {c.middle, {0, BoxY}}, {ExplodeBoxPrefab, {2.5f, BoxY}}}});
        std::vector<ExplodeBox*> row = Boxes();
        ASSERT_EQ(row.size(), 3u);
        ShootBox(row[0]);
        ASSERT_GE(SecondsUntilBlast(row[0], 0.5f), 0);
        if (c.secondBlast < 0) {
            Seconds(3);
            EXPECT_FALSE(BlownUp(row[1]));
            EXPECT_FALSE(row[1]->isExplose);
            EXPECT_FALSE(BlownUp(row[2]));
            continue;
        }
        EXPECT_TRUE(row[1]->isExplose) << "marked by the blast that reached it";
        EXPECT_NEAR(SecondsUntilBlast(row[1], 3), c.secondBlast, 2.5f * Frame);
        EXPECT_FALSE(BlownUp(row[2])) << "out of the first box's reach";
        EXPECT_NEAR(SecondsUntilBlast(row[2], 3), c.thirdBlast, 2.5f * Frame);
        Seconds(1);
        EXPECT_EQ(Played("Explose"), 3) << "every box blows up once";
        audio->ClearCalls();
    }
}

TEST_F(ExplodeBoxTest, TheTimedBoxBlinksForTwoSecondsThenBlowsUp) {
    LoadLayout({.hero = {-5, -8}, .enemies = {{1.6f, -8}}, .props = {{TimerBoxPrefab, {0, BoxY}}}});
    ExplodeBox* box = Boxes().at(0);
    Enemy* enemy = Characters().at(0);
    ShootBox(box);
    Seconds(0.2f);
    EXPECT_TRUE(box->isExplose) << "counting down";
    eng::Animator* animator = box->GetComponent<eng::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "C4_Timer_Round_Timer");
    EXPECT_FALSE(BlownUp(box));
    EXPECT_FALSE(Dead(enemy));
    const float left = SecondsUntilBlast(box, 3);
    EXPECT_NEAR(left + 0.2f, 2.0f, 0.2f);
    Seconds(0.1f);
    EXPECT_TRUE(Dead(enemy));
    EXPECT_EQ(Hero().gameObject().scene(), engine->Scenes().ActiveScene());
    for (const char* part : {"Sprite", "Light", "Range"}) {
        eng::GameObject* child = box->gameObject().Find(part);
        ASSERT_NE(child, nullptr) << part;
        EXPECT_EQ(child->activeSelf(), std::string(part) == "Range") << part << ": only the zone stays";
    }
}

TEST_F(ExplodeBoxTest, ABodyOnARestingBoxDoesNothingButOnAPushedOneSetsItOff) {
    LoadLayout({.hero = {-5, -8}, .enemies = {{5.5f, -8}}, .props = {{ExplodeBoxPrefab, {-1.5f, BoxY}}, {ExplodeBoxPrefab, {2.5f, BoxY}}}});
    std::vector<ExplodeBox*> boxes = Boxes();
    auto drop = [](eng::Vec2 at) {
        eng::GameObject* body = eng::CreateObject("Falling");
        body->SetLayer(8);
        body->transform().SetPosition({at.x, at.y, 0});
        body->AddComponent<eng::Rigidbody2D>()->SetMass(1);
        body->AddComponent<eng::BoxCollider2D>()->SetSize({0.4f, 0.4f});
    };
    boxes[1]->transform().SetPosition({2.7f, BoxY, 0}); // pushed 0.2 units from where it stood
    drop({-1.5f, -5.5f});
    drop({2.7f, -5.5f});
    Seconds(1.5f);
    EXPECT_FALSE(boxes[0]->isExplose) << "a body landing on a resting box";
    EXPECT_TRUE(BlownUp(boxes[1])) << "the same landing on a box moved more than 0.1 units";
}

TEST_F(ExplodeBoxTest, ABoxThatFellMoreThanAUnitBlowsUpAtItsNextContact) {
    LoadLayout({.hero = {-5, -8}, .enemies = {{5.5f, -8}}, .props = {{ExplodeBoxPrefab, {0, -4}}}});
    ExplodeBox* box = Boxes().at(0);
    EXPECT_GE(SecondsUntilBlast(box, 2), 0) << "it falls 3.5 units onto the ground";
    EXPECT_TRUE(box->isDown);
}

// The box's blast kills a hostage: the level is lost however the enemies fare.
TEST_F(ExplodeBoxTest, ABlastThatKillsAHostageLosesTheLevel) {
    LoadLayout({.hero = {-5, -8}, .enemies = {{5.5f, -8}}, .hostages = {{1.6f, -8}}, .props = {{ExplodeBoxPrefab, {0, BoxY}}}});
    ShootBox(Boxes().at(0));
    Seconds(0.5f);
    EXPECT_EQ(HeroState(), "fail");
    Seconds(3);
    EXPECT_NE(TopPanel().find("HostageDiePanel"), std::string::npos) << TopPanel();
}

// The level's last bullet stopped by a box ends the level, and the result screen follows the blast:
// a win when it took the last enemy, a loss when it did not.
TEST_F(ExplodeBoxTest, TheLastBulletSwallowedByABoxEndsTheLevel) {
    struct Case {
        float enemyX;
        const char* panel;
    };
    for (const Case& c : {Case{1.6f, "VictoryPanel"}, Case{5.5f, "FailPanel"}}) {
        SCOPED_TRACE(c.panel);
        LoadLayout({.hero = {-5, -8}, .enemies = {{c.enemyX, -8}}, .props = {{ExplodeBoxPrefab, {0, BoxY}}}});
        // The gun has fired its last shot.
        Shared()._currentBulletCount = 0;
        Shared().BulletOver = true;
        Manager().canFire = false;
        ShootBox(Boxes().at(0));
        Seconds(0.5f);
        EXPECT_FALSE(Manager().canFire);
        EXPECT_EQ(HeroState(), "fail") << "the box ends the level as the bullet does";
        Seconds(4);
        EXPECT_NE(TopPanel().find(c.panel), std::string::npos) << TopPanel();
    }
}

TEST_F(ExplodeBoxTest, ABlastVibratesOnlyWithVibrationOn) {
    for (const bool muted : {false, true}) {
        SCOPED_TRACE(muted ? "vibration off" : "vibration on");
        auto* bridge = new eng::RecordingVibrationBridge();
        auto previous = eng::VibrationBridge::SetCurrent(std::unique_ptr<eng::VibrationBridge>(bridge));
        LoadLayout({.hero = {-5, -8}, .enemies = {{5.5f, -8}}, .props = {{ExplodeBoxPrefab, {0, BoxY}}}});
        SaveDataCom::Instance().MuteVibrate = muted;
        ShootBox(Boxes().at(0));
        Seconds(0.5f);
        const auto& calls = bridge->Calls();
        const long boxCalls = std::count_if(calls.begin(), calls.end(), [](const auto& call) {
            return call.objectName.find("ExplodeBox") != std::string::npos;
        });
        EXPECT_EQ(boxCalls, muted ? 0 : 1);
        if (!muted && boxCalls) {
            const auto it = std::find_if(calls.begin(), calls.end(),
                                         [](const auto& call) { return call.objectName.find("ExplodeBox") != std::string::npos; });
            EXPECT_EQ(it->pattern, (std::vector<std::int64_t>{0, 100}));
            EXPECT_EQ(it->repeat, -1);
        }
        eng::VibrationBridge::SetCurrent(std::move(previous));
    }
}

// Water corrodes a box until it blows: a drop shows the acid a unit above the box's centre, acid
// water at it, 0.4 s after the touch, and the blast comes 2 s after that.
TEST_F(ExplodeBoxTest, WaterCorrodesABoxUntilItBlowsUp) {
    struct Case {
        const char* name;
        const char* tag;
        bool trigger;
        float acidHeight;
    };
    for (const Case& c : {Case{"WaterDrop(Clone)", "Untagged", false, 1}, Case{"AcidPool", "AcidWater", true, 0}}) {
        SCOPED_TRACE(c.name);
        LoadLayout({.hero = {-5, -8}, .enemies = {{5.5f, -8}}, .props = {{ExplodeBoxPrefab, {0, BoxY}}}});
        ExplodeBox* box = Boxes().at(0);
        eng::GameObject* water = eng::CreateObject(c.name);
        water->SetTag(c.tag);
        water->transform().SetPosition({0, c.trigger ? -7.0f : -6.8f, 0});
        auto* body = water->AddComponent<eng::Rigidbody2D>();
        body->SetMass(0.1f);
        auto* shape = water->AddComponent<eng::BoxCollider2D>();
        shape->SetSize({0.3f, 0.3f});
        shape->SetIsTrigger(c.trigger);
        if (c.trigger) body->SetGravityScale(0);
        for (int i = 0; i < 60 && !box->fushi; ++i) RunFrames(1, Frame);
        ASSERT_TRUE(box->fushi) << "the water touched it";
        Seconds(0.35f);
        EXPECT_EQ(box->gameObject().Find("Aciding(Clone)"), nullptr) << "not before 0.4 s";
        Seconds(0.1f);
        eng::GameObject* acid = box->gameObject().Find("Aciding(Clone)");
        ASSERT_NE(acid, nullptr);
        EXPECT_NEAR(acid->transform().localPosition().y, c.acidHeight, 1e-4f);
        EXPECT_FALSE(BlownUp(box));
        EXPECT_NEAR(SecondsUntilBlast(box, 2.5f), 1.95f, 0.05f) << "2 s after the acid shows";
    }
}

// A box's blast hits the boss as a bullet would, once for every boss collider in its reach; a
// grenade's only shoves it. Without the boss, the blast says so once.
TEST_F(ExplodeBoxTest, ABoxBlastHitsTheBossOncePerColliderAndAGrenadesDoesNot) {
    LoadLayout({.hero = {-5, -8}, .enemies = {{5.5f, -8}}, .props = {{ExplodeBoxPrefab, {0, BoxY}}}});
    eng::GameObject* boss = eng::CreateObject("Boss");
    auto* counting = boss->AddComponent<CountingBoss>();
    for (float y : {-7.0f, -6.0f}) {
        eng::GameObject* part = eng::CreateObject("BossPart", boss);
        part->SetTag("Boss");
        part->transform().SetPosition({1.5f, y, 0});
        part->AddComponent<eng::BoxCollider2D>()->SetSize({0.4f, 0.4f});
        part->GetComponent<eng::BoxCollider2D>()->SetIsTrigger(true);
    }
    eng::GameObject* stray = eng::CreateObject("StrayBossPart");
    stray->SetTag("Boss");
    stray->transform().SetPosition({-1.5f, -7, 0});
    stray->AddComponent<eng::BoxCollider2D>()->SetIsTrigger(true);
    RunFrames(1, Frame);

    eng::LogCapture log;
    // The grenade gun's blast zone, set off where the box stands.
    const eng::GameObject* gunTemplate = eng::Resources::LoadTemplate("Prefabs/Gun/Gun_15");
    ASSERT_NE(gunTemplate, nullptr);
    eng::GameObject* grenadeGun = eng::Instantiate(*gunTemplate, {0.5f, -7, 0}, {0, 0, 0}, nullptr);
    ExplodeRange* grenadeZone = grenadeGun->GetComponentInChildren<ExplodeRange>(true);
    ASSERT_NE(grenadeZone, nullptr);
    grenadeZone->OnGrenadeExplode();
    EXPECT_EQ(counting->hits, 0) << "a grenade takes no hit points from the boss";

    ShootBox(Boxes().at(0));
    Seconds(0.3f);
    EXPECT_EQ(counting->hits, 2) << "one hit per boss collider in reach, never the rocket's";
    // Found by both blasts, said once.
    EXPECT_EQ(log.Count("ExplodeRange: 'StrayBossPart' has no Boss among its parents"), 1) << log.Text();
}

} // namespace
