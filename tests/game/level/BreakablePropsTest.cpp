// The shipped breakable props in a level built from the shipped level base: the glass crate that
// a bullet shatters, the wooden box that bullets, falling bodies and blasts break, the pickups,
// the acid body and the water drops that rot a box.
#include <gtest/gtest.h>

#include <algorithm>

#include "PropLevelFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BreakableSprite.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpritePieceRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/BorkenBox.h"
#include "game/level/BrokenableBox.h"
#include "game/level/PlayerBodyForAcid.h"
#include "game/level/Treasure.h"
#include "game/level/UIManager.h"

namespace {

constexpr const char* GlassCratePrefab = "Prefabs/Prop/GlassCrate";
constexpr const char* WoodBoxPrefab = "Prefabs/Prop/WoodBox";
constexpr const char* ExplodeBoxPrefab = "Prefabs/Prop/ExplodeBox";
constexpr const char* AcidPoolPrefab = "Prefabs/Prop/AcidPool";
constexpr const char* DripPipePrefab = "Prefabs/Prop/DripPipe";
// A box standing on the ground.
constexpr float BoxY = -7.5f;

// Bullets, falls and drops run through the real physics, so after ShootAt or Place a test has to
// let time pass before it reads a result. Each test builds its own layout from shipped prefabs,
// with the enemies and props it needs.
class BreakablePropsTest : public PropLevelFixture {
protected:
    // A wrong count is reported but does not stop the test: with none found the result is null,
    // with several it is the first.
    template <class T> static T* Only() {
        std::vector<T*> all = eng::FindObjectsOfType<T>();
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? nullptr : all.front();
    }
    // Fires from 2.2 units to the left at the object's height.
    eng::GameObject* ShootAt(const eng::Component& target, float dy = 0) {
        // The offset dy moves both ends of the path, so the bullet flies level. The 2.2 units in
        // front of the target must be free, or something else takes the hit.
        const eng::Vec3 at = target.transform().position();
        return FireBullet({at.x - 2.2f, at.y + dy}, {at.x, at.y + dy});
    }
    static eng::GameObject* Place(const char* prefab, eng::Vec2 at) {
        return eng::Instantiate(*eng::Resources::LoadTemplate(prefab), {at.x, at.y, 0}, {});
    }
    // Asks for the flag and for a rigidbody that has been taken out of the simulation; a box
    // without a rigidbody reads as not broken.
    static bool Broken(const BorkenBox& box) { return box.isBroken && box._rig && !box._rig->simulated(); }
    std::string HeroState() {
        // The search includes inactive children. Without an animator the state is an empty string,
        // which equals no state name a test asks for.
        eng::Animator* animator = Hero().gameObject().GetComponentInChildren<eng::Animator>(true);
        return animator ? animator->GetCurrentAnimatorStateInfo().name : "";
    }
    // The last shot of the level is in flight.
    void LastShot() {
        // Writes the state after the final shot directly instead of emptying the gun. It must come
        // before ShootAt, so that the bullet fired next counts as the last one.
        Shared()._currentBulletCount = 0;
        Shared().BulletOver = true;
        Manager().canFire = false;
    }
};

TEST_F(BreakablePropsTest, ABulletShattersAGlassCrateIntoDrawnPiecesThatFlyApart) {
    LoadLayout({.hero = {-5, -8}, .enemies = {{5.5f, -8}}, .props = {{GlassCratePrefab, {0, BoxY}}}});
    BrokenableBox* crate = Only<BrokenableBox>();
    ASSERT_NE(crate, nullptr);
    eng::BreakableSprite* breakable = crate->_breakable.Get();
    ASSERT_NE(breakable, nullptr);
    ASSERT_EQ(breakable->fragments().size(), 9u) << "cut into a 3 x 3 grid when it was made";
    eng::GameObject& box = crate->gameObject();

    ShootAt(*crate);
    Seconds(0.2f);
    EXPECT_FALSE(box.activeSelf()) << "the whole crate is gone";
    ASSERT_EQ(breakable->fragmentObjects().size(), 9u);
    // The distance is measured from the crate's own position, which can still be read because the
    // crate was switched off and not destroyed.
    float spread = 0;
    for (const auto& handle : breakable->fragmentObjects()) {
        ASSERT_NE(handle.Get(), nullptr);
        const auto* look = handle->GetComponent<eng::SpritePieceRenderer>();
        ASSERT_NE(look, nullptr) << "each piece draws its part of the crate";
        EXPECT_EQ(look->outline.size(), 4u);
        EXPECT_NE(handle->tag(), "ShootableObj") << "a piece is debris, not another crate";
        const eng::Vec3 p = handle->transform().position();
        spread = std::max(spread, std::abs(p.x - box.transform().position().x));
    }
    Seconds(0.5f);
    float later = 0;
    for (const auto& handle : breakable->fragmentObjects())
        later = std::max(later, std::abs(handle->transform().position().x - box.transform().position().x));
    // Gravity moves the pieces only downwards, so growth in the horizontal distance has to come
    // from the shatter force.
    EXPECT_GT(later, spread + 0.2f) << "the shatter force throws the pieces apart";

    // A second bullet into the pieces breaks nothing more.
    const size_t pieces = eng::FindObjectsOfType<eng::SpritePieceRenderer>().size();
    // Called directly, because a switched-off crate no longer stops a bullet. An unchanged number
    // of pieces shows that it was not shattered a second time.
    crate->OnHit({0, BoxY});
    EXPECT_EQ(eng::FindObjectsOfType<eng::SpritePieceRenderer>().size(), pieces);
}

TEST_F(BreakablePropsTest, ABulletBreaksAWoodenBoxAndWhatStoodOnItFalls) {
    // The enemy stands on the box, which stands fixed 4 units above an acid pool.
    LoadLayout({.hero = {-5, -8},
                .enemies = {{0, -3.02f}, {5.5f, -8}},
                .props = {{WoodBoxPrefab, {0, -3.5f}}, {AcidPoolPrefab, {0, -7.65f}}}});
    BorkenBox* box = Only<BorkenBox>();
    ASSERT_NE(box, nullptr);
    Enemy* standing = Characters().at(0);
    // The rest depends on this: an enemy that was not on the box at the start would prove nothing
    // by falling.
    ASSERT_NEAR(standing->transform().position().y, -3.02f, 0.1f) << "it stands on the box";
    eng::GameObject* bullet = ShootAt(*box);
    Seconds(0.2f);
    EXPECT_FALSE(bullet->activeSelf()) << "the box stops the bullet";
    EXPECT_TRUE(Broken(*box));
    EXPECT_EQ(box->gameObject().GetComponent<eng::Animator>()->GetCurrentAnimatorStateInfo().name, "Box_Wood_Explore");
    for (const char* plank : {"Plank1", "Plank2", "Plank3"}) {
        eng::GameObject* p = box->gameObject().Find(plank);
        ASSERT_NE(p, nullptr) << plank;
        // Both settings are needed for debris: gravity pulls the plank down, and a solid collider
        // lets it come to rest on things instead of passing through.
        EXPECT_EQ(p->GetComponent<eng::Rigidbody2D>()->gravityScale(), 1) << plank;
        EXPECT_FALSE(p->GetComponent<eng::BoxCollider2D>()->isTrigger()) << plank << " falls as solid debris";
    }
    Seconds(2);
    EXPECT_TRUE(Dead(standing)) << "the enemy fell into the acid";
    // From -3.02 to the pool at -7.65 is a drop of about 4.6 units, less than the 5 that count as
    // a deadly fall, and the recorded kind of death names the acid as the cause.
    EXPECT_EQ(standing->dy, Enemy::DieType::AcidPool);
    EXPECT_FALSE(Hero().over) << "not the last shot: the level goes on";
}

TEST_F(BreakablePropsTest, ACharacterFallingToItsDeathOrABlastBreaksAWoodenBox) {
    {
        SCOPED_TRACE("a fall of more than 5 units");
        // The enemy starts at height 0. A character stands about 0.48 above a box's centre, here
        // at -7.02, so it drops about 7 units, more than the 5 that break the box.
        LoadLayout({.hero = {-5, -8}, .enemies = {{0.2f, 0}, {5.5f, -8}}, .props = {{WoodBoxPrefab, {0, BoxY}}}});
        // The enemy has landed on the box while the hero walked in.
        EXPECT_TRUE(Broken(*Only<BorkenBox>()));
    }
    {
        SCOPED_TRACE("a body landing from a step does not");
        // From -5 to -7.02 are only about 2 units, so the box has to hold. The 2 s give the enemy
        // time to land.
        LoadLayout({.hero = {-5, -8}, .enemies = {{0.2f, -5}, {5.5f, -8}}, .props = {{WoodBoxPrefab, {0, BoxY}}}});
        Seconds(2);
        EXPECT_FALSE(Only<BorkenBox>()->isBroken);
    }
    {
        SCOPED_TRACE("a blast");
        LoadLayout({.hero = {-5, -8}, .enemies = {{5.5f, -8}}, .props = {{ExplodeBoxPrefab, {-1.5f, BoxY}}, {WoodBoxPrefab, {0, BoxY}}}});
        BorkenBox* box = Only<BorkenBox>();
        // The bullet starts at -1.5 - 2.2 = -3.7 and reaches the explosive box first. The wooden
        // one stands behind it at 0, so the blast is what breaks it.
        ShootAt(*Boxes().at(0));
        Seconds(0.3f);
        EXPECT_TRUE(Broken(*box)) << "the blast breaks it at once";
    }
}

TEST_F(BreakablePropsTest, TheLastBulletIntoAWoodenBoxLosesTheLevel) {
    LoadLayout({.hero = {-5, -8}, .enemies = {{5.5f, -8}}, .props = {{WoodBoxPrefab, {0, BoxY}}}});
    // One enemy is still alive at x 5.5, so a final bullet spent on the box means a lost level.
    LastShot();
    ShootAt(*Only<BorkenBox>());
    Seconds(0.5f);
    EXPECT_TRUE(Only<BorkenBox>()->isBroken);
    EXPECT_TRUE(Hero().over);
    EXPECT_FALSE(Manager().canFire);
    EXPECT_EQ(HeroState(), "fail");
}

class PickupTest : public BreakablePropsTest {
protected:
    // Level 20 with its spots: pickups appear there as the level starts.
    void LoadWithPickups(const std::vector<const char*>& pickups) {
        std::vector<std::pair<std::string, eng::Vec2>> props;
        // The spots are 2 units apart from left to right: the first pickup is at -1.5, the second
        // at 0.5.
        for (size_t i = 0; i < pickups.size(); ++i) props.push_back({pickups[i], {-1.5f + 2.0f * i, -7.6f}});
        LoadLayout({.hero = {-5, -8}, .enemies = {{5.5f, -8}}, .props = props});
        // Set after the layout is loaded: from here on the record treats the built level as level
        // 20, and a collected prize is filed under that number.
        SaveDataCom::Instance().CurrentLevel = 20;
    }
    static std::vector<Treasure*> Pickups() {
        std::vector<Treasure*> out = eng::FindObjectsOfType<Treasure>();
        // Sorted from left to right, so the indices match the order in which LoadWithPickups was
        // given the prefabs, whatever order the search returns.
        std::sort(out.begin(), out.end(),
                  [](Treasure* a, Treasure* b) { return a->transform().position().x < b->transform().position().x; });
        return out;
    }
};

TEST_F(PickupTest, ABulletCollectsAPickupOnceAndASecondChangesNothing) {
    LoadWithPickups({"Prefabs/Treasure_03"});
    Treasure* gold = Pickups().at(0);
    ASSERT_EQ(gold->status, Treasure::ObjType::GoldBox);
    SaveDataCom& record = SaveDataCom::Instance();
    // This flag and the red point below start as the opposite of what the hit must leave behind,
    // so neither check can pass without the pickup being collected.
    record.isBoxLevel = true;
    UIManager* hud = Furniture().hud.Get();
    ASSERT_NE(hud, nullptr);
    hud->BoxRedPoint->SetActive(false);

    eng::GameObject* bullet = ShootAt(*gold);
    RunFrames(12, Frame);
    EXPECT_FALSE(bullet->activeSelf()) << "the pickup keeps the bullet";
    EXPECT_TRUE(gold->isShoot);
    EXPECT_EQ(record.GoldBoxCount, 1);
    EXPECT_EQ(record.GetGoldBoxCountInLevel, 1);
    EXPECT_TRUE(record.GetNewGoldBox);
    EXPECT_TRUE(record.BoxOrKeyDic.count(20) && record.BoxOrKeyDic.at(20)) << "level 20 offers no pickup again";
    EXPECT_FALSE(record.isBoxLevel);
    EXPECT_TRUE(hud->BoxRedPoint->activeSelf());
    EXPECT_EQ(gold->gameObject().GetComponent<eng::Rigidbody2D>()->bodyType(), eng::RigidbodyType2D::Static);
    // Blinking: its icon fades out and back.
    const eng::SpriteRenderer* icon = gold->Object->GetComponent<eng::SpriteRenderer>();
    float lowest = 1;
    // The icon is read in each of 12 frames and the lowest alpha is kept, because a single reading
    // could fall on a bright moment of the blink.
    for (int i = 0; i < 12; ++i) {
        RunFrames(1, Frame);
        lowest = std::min(lowest, icon->color.a);
    }
    EXPECT_LT(lowest, 0.3f);

    // Fired while the pickup is still there, within the 0.6 s between its hit and its
    // disappearance, so the bullet meets an object that has already paid out.
    ShootAt(*gold);
    RunFrames(6, Frame);
    EXPECT_EQ(record.GoldBoxCount, 1);
    EXPECT_EQ(record.GetGoldBoxCountInLevel, 1);
    Seconds(0.7f);
    EXPECT_FALSE(gold->gameObject().activeSelf()) << "gone 0.6 s after the hit";
}

TEST_F(PickupTest, EachPickupOfAKindAddsOneAndTheLastBulletIntoOneLoses) {
    LoadWithPickups({"Prefabs/Key_01", "Prefabs/Key_01"});
    SaveDataCom& record = SaveDataCom::Instance();
    // Starting from 4, two keys give 4 + 1 + 1 = 6. If each hit added the level's running count
    // instead, the result would be 4 + 1 + 2 = 7.
    record.IronBoxKey = 4;
    std::vector<Treasure*> keys = Pickups();
    ASSERT_EQ(keys.size(), 2u);
    ASSERT_EQ(keys[0]->status, Treasure::ObjType::IronKey);
    ShootAt(*keys[0]);
    Seconds(0.7f);
    // The first key has to be gone before the next shot: that bullet starts at 0.5 - 2.2 = -1.7,
    // left of the first key at -1.5, and would run into it.
    EXPECT_FALSE(keys[0]->gameObject().activeSelf());
    LastShot();
    ShootAt(*keys[1]);
    Seconds(0.3f);
    EXPECT_EQ(record.GetIronKeyCountInLevel, 2);
    EXPECT_EQ(record.IronBoxKey, 6) << "one each, not the level's count again";
    EXPECT_TRUE(Hero().over) << "the last shot went into a pickup";
    EXPECT_EQ(HeroState(), "fail");
}

// A level won with the rocket launcher in hand takes its untouched pickups away 2 s later; won
// with another gun, they stay.
TEST_F(PickupTest, ARocketWinTakesThePickupsAway) {
    // Both guns go through the same times: at 1.8 s the pickup must be there, at 1.8 + 0.4 = 2.2 s
    // it must be gone for gun 13 and still present for gun 1. The victory is set directly, without
    // a fight.
    for (const int gun : {13, 1}) {
        SCOPED_TRACE(gun);
        LoadWithPickups({"Prefabs/Treasure_02"});
        Shared().CurrentGunId = gun;
        Shared().isVictory = true;
        Seconds(1.8f);
        EXPECT_TRUE(Pickups().at(0)->gameObject().activeSelf());
        Seconds(0.4f);
        EXPECT_EQ(eng::FindObjectsOfType<Treasure>().empty(), gun == 13);
    }
}

TEST_F(PickupTest, TheShippedPickupsHoldTheirKindsInThreeGrades) {
    struct Case {
        const char* prefab;
        Treasure::ObjType kind;
    };
    for (const Case& c : {Case{"Prefabs/Treasure_01", Treasure::ObjType::IronBox}, Case{"Prefabs/Treasure_02", Treasure::ObjType::SilverBox},
                          Case{"Prefabs/Treasure_03", Treasure::ObjType::GoldBox}, Case{"Prefabs/Key_01", Treasure::ObjType::IronKey},
                          Case{"Prefabs/Key_02", Treasure::ObjType::SilverKey}, Case{"Prefabs/Key_03", Treasure::ObjType::GoldKey}}) {
        // The templates are inspected as they are, without placing them in a level. The tag is
        // checked along with the kind because both have to be right on the shipped asset.
        const eng::GameObject* t = eng::Resources::LoadTemplate(c.prefab);
        ASSERT_NE(t, nullptr) << c.prefab;
        EXPECT_EQ(t->tag(), "Treasure") << c.prefab;
        ASSERT_NE(t->GetComponent<Treasure>(), nullptr) << c.prefab;
        EXPECT_EQ(t->GetComponent<Treasure>()->status, c.kind) << c.prefab;
    }
}

TEST_F(BreakablePropsTest, AnAcidBodyDissolvesOnceAndHitsTheCharactersItTouches) {
    LoadLayout({.hero = {-5, -8}, .enemies = {{2, -8}}, .props = {{AcidPoolPrefab, {-1, -7.65f}}}});
    // A body of two sprites falling into the pool, then sliding into the enemy.
    eng::GameObject* body = eng::CreateObject("Body");
    body->transform().SetPosition({-1, -5, 0});
    body->AddComponent<eng::Rigidbody2D>();
    body->AddComponent<eng::BoxCollider2D>()->SetSize({0.6f, 0.6f});
    auto* acid = body->AddComponent<PlayerBodyForAcid>();
    for (const char* part : {"Torso", "Head"}) {
        eng::GameObject* p = eng::CreateObject(part, body);
        // Only the sprites listed here are faded, so each part of the body has to be entered.
        acid->bodypart.emplace_back(p->AddComponent<eng::SpriteRenderer>());
    }
    Seconds(1);
    EXPECT_TRUE(acid->fushi);
    ASSERT_NE(body->Find("Aciding(Clone)"), nullptr) << "the acid effect shows on it";
    EXPECT_EQ(acid->bodypart[0]->color.a, 1) << "it waits 2 s before it fades";
    // This makes 3.8 s since the body was dropped, enough for the fall, the 2 s wait and the whole
    // fade.
    Seconds(2.8f);
    for (const auto& part : acid->bodypart) EXPECT_EQ(part->color.a, 0);
    EXPECT_FALSE(body->Find("Aciding(Clone)")->activeSelf()) << "the effect goes when the fade ends";

    Enemy* enemy = Characters().at(0);
    // The faded body is taken out of the pool and sent right at 8 units a second, from 0.5 towards
    // the enemy at 2. Its sprites are invisible by now, yet touching it must still kill.
    body->GetComponent<eng::Rigidbody2D>()->SetLinearVelocity({8, 0});
    body->transform().SetPosition({0.5f, -7, 0});
    Seconds(1);
    EXPECT_TRUE(Dead(enemy));
}

TEST_F(BreakablePropsTest, WaterDropsRotAWoodenBoxAwayAndDropWhatItHeld) {
    LoadLayout({.hero = {-5, -8}, .enemies = {{5.5f, -8}}});
    // Placed now, so the first drop falls while the test watches.
    Place(WoodBoxPrefab, {0, BoxY});
    Place(DripPipePrefab, {0, -3});
    BorkenBox* box = Only<BorkenBox>();
    // A crate held up in the air by the box.
    eng::GameObject* held = eng::CreateObject("Held");
    held->transform().SetPosition({3, -2, 0});
    // Without gravity the crate hangs in the air. The box is expected to turn gravity back on for
    // the object it holds, which is what the later check for 1 reads.
    held->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
    box->ConnectObjects = eng::Handle<eng::GameObject>(held);
    // -1 means that no drop has landed. The loop stops at the first frame in which the box rots,
    // or after 4 s, and the assertion turns a missing drop into a failure. The waits below count
    // from that frame.
    float rotAt = -1;
    for (int i = 0; i * Frame < 4 && rotAt < 0; ++i) {
        RunFrames(1, Frame);
        if (box->fushi) rotAt = i * Frame;
    }
    ASSERT_GE(rotAt, 0) << "a drop landed on the box";
    EXPECT_FALSE(box->isBroken) << "a drop rots; it does not break";
    Seconds(0.3f);
    eng::GameObject* effect = box->gameObject().Find("Aciding(Clone)");
    ASSERT_NE(effect, nullptr);
    EXPECT_NEAR(effect->transform().localPosition().y, 1, 1e-4f) << "a drop's effect shows 1 unit up";
    // Now 0.3 + 2 = 2.3 s after the drop: the held crate has been released while the box is still
    // fading. Another 1.2 s, 3.5 s in all, and the box is gone.
    Seconds(2);
    EXPECT_EQ(held->GetComponent<eng::Rigidbody2D>()->gravityScale(), 1);
    EXPECT_TRUE(box->gameObject().activeSelf()) << "still fading";
    Seconds(1.2f);
    EXPECT_FALSE(box->gameObject().activeSelf());
}

} // namespace

namespace {

// Level 20 as shipped shows a pickup on each of its spots, chosen at random, unless the record
// says its prize was taken; after one is collected it offers none.
TEST_F(PickupTest, ShippedLevelTwentyShowsItsPickupsUntilOneIsTaken) {
    LoadShippedLevel(20);
    std::vector<eng::GameObject*> spots = eng::FindGameObjectsWithTag("RewardPosition");
    ASSERT_EQ(spots.size(), 2u);
    for (eng::GameObject* spot : spots) {
        Treasure* pickup = spot->GetComponentInChildren<Treasure>();
        ASSERT_NE(pickup, nullptr) << "a pickup on each spot";
        EXPECT_EQ(pickup->gameObject().tag(), "Treasure");
    }
    EXPECT_EQ(Shared().EnemyCount, 2);
    Treasure* first = spots[0]->GetComponentInChildren<Treasure>();
    ShootAt(*first);
    Seconds(0.2f);
    EXPECT_TRUE(first->isShoot);

    // The callback marks the prize as taken before the level decides about its pickups; set after
    // the load, the mark would come too late for this check.
    LoadShippedLevel(20, [](SaveDataCom& record) { record.BoxOrKeyDic[20] = true; });
    EXPECT_TRUE(eng::FindObjectsOfType<Treasure>().empty()) << "a level whose prize was taken offers none";
}

} // namespace
