// The shipped hung weights, the spring, the switches, the venom and the head-and-heel zone in a
// level built from the shipped level base.
#include <gtest/gtest.h>

#include <cmath>

#include "PropLevelFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/BtnScript.h"
#include "game/level/HeadAndHeel.h"
#include "game/level/MoveableBox.h"
#include "game/level/RopeSegment.h"
#include "game/level/SpringScript.h"

namespace {

class MovablePropTest : public PropLevelFixture {
protected:
    static MoveableBox* Weight() {
        std::vector<MoveableBox*> all = eng::FindObjectsOfType<MoveableBox>();
        return all.empty() ? nullptr : all.front();
    }
    // A bullet flying right along y = `y` from 3 units left of `x`.
    eng::GameObject* ShootAcross(float x, float y) { return FireBullet({x - 3, y}, {x, y}); }
    static float AngleOf(const eng::GameObject& go) { return go.transform().eulerAngles().z; }
    // The kill word a character showed: its death as the first hit named it.
    static std::string Word(const Enemy* e) { return e->SpritePos ? e->SpritePos->sprite.path() : ""; }
    static std::string WordOf(Enemy::DieType death) { return std::string("Words/") + Enemy::DieTypeName(death); }
};

// A bullet through the rope's second link: the weight falls on the character below and kills it,
// the saw and the spiked weight with "Spicy", the iron box with "CrushDown".
TEST_F(MovablePropTest, ABulletCutsTheRopeAndTheWeightKillsWhoItFallsOn) {
    struct Case {
        const char* prefab;
        Enemy::DieType death;
    };
    for (const Case& c : {Case{"Prefabs/Prop/IronBoxRope", Enemy::DieType::CrushDown}, Case{"Prefabs/Prop/SawRope", Enemy::DieType::Spicy},
                          Case{"Prefabs/Prop/SpikedWeightChain", Enemy::DieType::Spicy}}) {
        SCOPED_TRACE(c.prefab);
        LoadLayout({.hero = {-5, -8}, .enemies = {{2, -8}}, .props = {{c.prefab, {2, 0}}}});
        Enemy* enemy = Characters().at(0);
        MoveableBox* weight = Weight();
        ASSERT_NE(weight, nullptr);
        const float hung = weight->transform().position().y;
        EXPECT_NEAR(hung, -2, 0.2f) << "it hangs two units below its hook";
        Seconds(1);
        EXPECT_FALSE(Dead(enemy)) << "a hanging weight harms nobody";
        EXPECT_NEAR(weight->transform().position().y, hung, 0.2f) << "the rope holds it";

        std::vector<RopeSegment*> links = eng::FindObjectsOfType<RopeSegment>();
        ASSERT_EQ(links.size(), 4u);
        const eng::Vec3 link = eng::Find("Rope2")->transform().position();
        ShootAcross(link.x, link.y);
        Seconds(2);
        EXPECT_TRUE(eng::Find("Rope2")->GetComponent<RopeSegment>()->isCut);
        ASSERT_NE(weight->RopeTop.Get(), nullptr);
        EXPECT_TRUE(weight->RopeTop->activeSelf()) << "cut below the hook, the hook stays";
        EXPECT_LT(weight->transform().position().y, hung - 2) << "the weight fell";
        EXPECT_TRUE(weight->canHitWood) << "it fell more than a unit";
        EXPECT_TRUE(Dead(enemy));
        // The weight lands on the crown first; its head zone, reached a step later, finds him dead.
        EXPECT_EQ(Word(enemy), WordOf(c.death));
    }
}

// A bullet into the hung box itself tears the rope from its hook: the hook is hidden and the box
// falls.
TEST_F(MovablePropTest, ABulletIntoTheHungBoxTearsTheRopeFromItsHook) {
    LoadLayout({.hero = {-5, -8}, .enemies = {{2, -8}}, .props = {{"Prefabs/Prop/IronBoxRope", {2, 0}}}});
    MoveableBox* box = Weight();
    const float hung = box->transform().position().y;
    ShootAcross(2, hung);
    Seconds(2);
    ASSERT_NE(box->RopeTop.Get(), nullptr);
    EXPECT_FALSE(box->RopeTop->activeSelf());
    EXPECT_TRUE(Dead(Characters().at(0)));
    EXPECT_EQ(Word(Characters().at(0)), WordOf(Enemy::DieType::CrushDown));
}

// An acid tank shot loose spills at the first frame it has moved no more than about 0.7 units
// since the frame before: almost at once, as it starts to fall.
TEST_F(MovablePropTest, AnAcidTankShotLooseSpillsAlmostAtOnce) {
    LoadLayout({.hero = {-5, -8}, .enemies = {{5.5f, -8}}, .props = {{"Prefabs/Prop/AcidTankRope", {1, 0}}}});
    MoveableBox* tank = Weight();
    eng::GameObject* acid = tank->AcidWaterObj.Get();
    ASSERT_NE(acid, nullptr);
    EXPECT_EQ(acid->parent(), &tank->gameObject()) << "the tank carries its acid";
    Seconds(1);
    EXPECT_FALSE(acid->activeSelf()) << "hanging, it holds its acid";
    const float hung = tank->transform().position().y;
    ShootAcross(1, hung);
    for (int i = 0; i < 30 && !acid->activeSelf(); ++i) RunFrames(1, Frame);
    EXPECT_TRUE(acid->activeSelf());
    ASSERT_NE(tank->RopeTop.Get(), nullptr);
    EXPECT_FALSE(tank->RopeTop->activeSelf()) << "the shot tore it loose";
    EXPECT_GT(tank->transform().position().y, -6) << "spilt before it reached the ground";
}

TEST_F(MovablePropTest, TheSawTurnsClockwiseADegreeEveryPhysicsStep) {
    LoadLayout({.hero = {-5, -8}, .enemies = {{5, -8}}, .props = {{"Prefabs/Prop/SawRope", {1, 0}}}});
    MoveableBox* saw = Weight();
    ASSERT_TRUE(saw->isJagged);
    const float before = AngleOf(saw->gameObject());
    Seconds(1); // 50 physics steps
    float turned = before - AngleOf(saw->gameObject());
    turned = std::fmod(turned + 720, 360);
    EXPECT_NEAR(turned, 50, 3);
}

// A loose iron box dropped onto an explosive box: from less than a unit it lands harmlessly, from
// more it sets the box off.
TEST_F(MovablePropTest, AnIronBoxSetsOffAnExplosiveBoxOnlyAfterAFallOfMoreThanAUnit) {
    struct Case {
        float dropHeight;  // of the iron box's bottom over the explosive box's top
        bool blows;
    };
    for (const Case& c : {Case{0.5f, false}, Case{3, true}}) {
        SCOPED_TRACE(c.dropHeight);
        LoadLayout({.hero = {-5, -8},
                    .enemies = {{5.5f, -8}},
                    .props = {{"Prefabs/Prop/ExplodeBox", {0, -7.5f}}, {"Prefabs/Prop/IronBox", {0, -6.5f + c.dropHeight + 0.02f}}}});
        Seconds(2);
        EXPECT_EQ(Weight()->canHitWood, c.blows);
        EXPECT_EQ(Boxes().at(0)->isExplose, c.blows);
    }
}

// The same body dropped on a spring again and again is thrown with 17, 16, 15 and 14, then not
// at all; another body touching the spring brings the full push back.
TEST_F(MovablePropTest, TheSpringThrowsTheSameBodyFourTimesWeakerEachTimeThenNoMore) {
    LoadLayout({.hero = {-5, -8}, .enemies = {{5.5f, -8}}, .props = {{"Prefabs/Prop/Spring", {0, -7.5f}}}});
    SpringScript* spring = eng::FindObjectsOfType<SpringScript>().at(0);
    eng::Animator* animator = spring->gameObject().parent()->GetComponent<eng::Animator>();
    auto drop = [](const std::string& name, eng::Vec2 at) {
        eng::GameObject* body = eng::CreateObject(name);
        body->transform().SetPosition({at.x, at.y, 0});
        auto* rb = body->AddComponent<eng::Rigidbody2D>();
        rb->SetMass(1);
        rb->SetFixedRotation(true);
        body->AddComponent<eng::BoxCollider2D>()->SetSize({0.4f, 0.4f});
        return rb;
    };
    eng::Rigidbody2D* ball = drop("Ball", {0, -6.5f});
    std::vector<float> pushes;
    float lastForce = spring->force;
    for (int i = 0; i < 60 * 12 && pushes.size() < 6; ++i) {
        const float vy = ball->linearVelocity().y;
        RunFrames(1, Frame);
        if (spring->force < lastForce) pushes.push_back(lastForce);
        if (spring->force < lastForce) EXPECT_GT(ball->linearVelocity().y - vy, 0) << "thrown up";
        lastForce = spring->force;
    }
    EXPECT_EQ(pushes, (std::vector<float>{17, 16, 15, 14}));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Spring_on");
    EXPECT_EQ(spring->incomingname, "Ball");

    eng::Destroy(&ball->gameObject());
    drop("Crate", {0.2f, -6.5f});
    Seconds(0.5f);
    EXPECT_EQ(spring->incomingname, "Crate");
    EXPECT_EQ(spring->force, 16) << "a new body gets the full push";
}

// The switch acts on its first hit only: it slides its ledge 3 units down, once.
TEST_F(MovablePropTest, TheSwitchLowersItsLedgeOnceOnItsFirstHit) {
    LoadLayout({.hero = {-5, -8}, .enemies = {{5.5f, -8}}, .props = {{"Prefabs/Prop/SwitchLedge", {2, -4}}}});
    BtnScript* button = eng::FindObjectsOfType<BtnScript>().at(0);
    eng::GameObject* ledge = eng::Find("Ledge");
    const float y0 = ledge->transform().position().y;
    Seconds(0.5f);
    EXPECT_FALSE(button->click);
    ShootAcross(2, -4);
    Seconds(1);
    EXPECT_TRUE(button->click);
    EXPECT_EQ(button->GetComponent<eng::Animator>()->GetCurrentAnimatorStateInfo().name, "Btn_on");
    EXPECT_NEAR(ledge->transform().position().y, y0 - 3, 0.05f);
    ShootAcross(2, -4);
    Seconds(1);
    EXPECT_NEAR(ledge->transform().position().y, y0 - 3, 0.05f) << "a second hit does nothing";
}

TEST_F(MovablePropTest, TheFloorSwitchSetsOffItsExplosiveBoxAFifthOfASecondLater) {
    LoadLayout({.hero = {-5, -8}, .enemies = {{4.5f, -8}}, .props = {{"Prefabs/Prop/SwitchBomb", {-1, -7.7f}}}});
    ExplodeBox* box = Boxes().at(0);
    Enemy* enemy = Characters().at(0);
    BtnScript* button = eng::FindObjectsOfType<BtnScript>().at(0);
    FireBullet({-1, -5}, {-1, -8});
    for (int i = 0; i < 60 && !button->click; ++i) RunFrames(1, Frame);
    ASSERT_TRUE(button->click);
    int frames = 0;
    for (; frames < 60 && !box->isExplose; ++frames) RunFrames(1, Frame);
    EXPECT_TRUE(box->isExplose);
    EXPECT_NEAR(frames * Frame, 0.2f, 2.5f * Frame);
    Seconds(0.3f);
    EXPECT_TRUE(Dead(enemy)) << "2 units from the box, in its blast";
}

// Cut loose, the venom eats the plank under it.
TEST_F(MovablePropTest, TheVenomDissolvesThePlankItFallsOn) {
    LoadLayout({.hero = {-5, -8}, .enemies = {{5.5f, -8}}, .props = {{"Prefabs/Prop/Venom", {1, -1}}}});
    eng::GameObject* plank = eng::Find("Plank");
    Seconds(0.5f);
    ASSERT_TRUE(plank->activeSelf());
    const eng::Vec3 link = eng::Find("Rope3")->transform().position();
    ShootAcross(link.x, link.y);
    Seconds(1.5f);
    EXPECT_FALSE(plank->activeSelf());
}

// The zone on a character's head: what enters it and how the character dies, once.
TEST_F(MovablePropTest, TheHeadZoneKillsOnceByWhatEntersIt) {
    struct Case {
        const char* what;
        int layer;
        const char* tag;
        bool kills;
    };
    for (const Case& c : {Case{"heavy", 14, "Untagged", true}, Case{"scenery", 0, "Untagged", true}, Case{"terrain", 0, "Terrain", false}}) {
        SCOPED_TRACE(c.what);
        LoadLayout({.hero = {-5, -8}, .enemies = {{2, -8}}});
        Enemy* enemy = Characters().at(0);
        HeadAndHeel* zone = enemy->gameObject().GetComponentInChildren<HeadAndHeel>();
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(zone->ZoneEnemy(), enemy);
        eng::GameObject* thing = eng::CreateObject("Thing");
        thing->SetLayer(c.layer);
        thing->SetTag(c.tag);
        const eng::Vec3 head = zone->transform().position();
        // Dropped from just over the crown onto the zone.
        thing->transform().SetPosition({head.x, head.y + 1.2f, 0});
        thing->AddComponent<eng::Rigidbody2D>()->SetMass(1);
        thing->AddComponent<eng::BoxCollider2D>()->SetSize({0.3f, 0.3f});
        Seconds(1);
        EXPECT_EQ(Dead(enemy), c.kills);
        if (c.kills) {
            EXPECT_EQ(Word(enemy), WordOf(Enemy::DieType::CrushDown));
            EXPECT_FALSE(zone->GetComponent<eng::Collider2D>()->enabled()) << "the zone acts once";
        }
    }
}

} // namespace
