// The boss fight in its shipped scene, with the shipped boss templates and screens: the walk-in,
// the patrol and the attack, the damage by gun and chapter, the death as a ragdoll and the
// chapter-passed screen, the escape when time is up and what it costs, and the no-bullet screen's
// ways on.
#include "game/level/Boss.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "UIManagerTemplateFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/TableLookups.h"
#include "game/level/BodyPhysicsCtrl.h"
#include "game/level/BodySkinCtrl.h"
#include "game/level/BossEscapedPanel.h"
#include "game/level/BossNoBulletPanel.h"
#include "game/level/BossStartPanel.h"
#include "game/level/NewChaptebPanel.h"
#include "game/level/PassChapterPanel.h"
#include "game/level/GameTypes.h"
#include "game/level/Shooter.h"

namespace {

namespace lc = LevelContract;

// Runs the fight from the real scene and reads the outcome in three places: the saved record, the
// shared level state and the live objects. Tests write boss, gun and hit points into the record
// before they call Fight(), because the scene picks them up as it loads; a later write changes the
// record but not the attempt that is already running.
class BossFightTest : public UIManagerTemplateFixture {
protected:
    // The base set-up comes first, since the engine and the record used below belong to it. The
    // types are registered before a test loads a scene, so that the scene's components can be
    // made. "Main" gets an empty builder: a test that leaves the fight needs only the scene's
    // name. The record starts at hero 1, gun 1 and boss 0, and tests overwrite just what they
    // need.
    void SetUp() override {
        UIManagerTemplateFixture::SetUp();
        eng::RegisterRenderTypes();
        eng::RegisterPhysicsTypes();
        RegisterGameTypes();
        engine->Scenes().RegisterBuilder("Main", [](eng::Scene&) {});
        Record().FirstGame = true;
        Record().HeroId = 1;
        Record().CurrentGunId = 1;
        Record().BossId = 0;
        Record().LastBossHp = 0;
    }

    // "Boss" as shipped, its first frame run; the boss the hero placed.
    Boss& Fight(unsigned seed = 3) {
        // The seed is set before the load because the boss draws its side and its decisions at
        // random. The log capture stays open through the load and the first frame, so an error
        // logged in either fails the test.
        eng::Random::Seed(seed);
        eng::LogCapture log;
        EXPECT_TRUE(engine->Scenes().LoadSceneNow(lc::SceneBoss)) << log.Text();
        eng::UiSystem::Get().SetScreenSize({720, 1280});
        RunFrames(1);
        EXPECT_EQ(log.Count("error"), 0) << log.Text();
        Boss* boss = eng::FindObjectOfType<Boss>();
        EXPECT_NE(boss, nullptr);
        return *boss;
    }
    // Assumes 60 frames a second. Adding 0.5 before the cut to int rounds to the nearest frame:
    // 1.35 s is 81 frames even if the product comes out a hair below 81.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60 + 0.5)); }
    static eng::Vec3 At(const char* name) { return eng::Find(name)->transform().position(); }
    static eng::Vec2 Where(const Boss& boss) {
        const eng::Vec3 p = boss.transform().position();
        return {p.x, p.y};
    }
    static eng::Vec2 Flat(eng::Vec3 v) { return {v.x, v.y}; }
    std::string Scene() const { return engine->Scenes().ActiveSceneName(); }
    // The cast is unchecked, so P must be the class that belongs to the given panel type. A null
    // from GetUI stays null, which is why tests assert on the result before using it.
    template <class P> P* Panel(ComPanelType type) {
        return static_cast<P*>(PanelManager::Instance()->GetUI(type));
    }
    static PanelBase* Top() { return PanelManager::Instance()->GetPanelPeek(); }
    // The boss's body parts that physics moves (its own kinematic root is not one).
    static int SimulatedParts(const Boss& boss) {
        // Each body adds 1 when it is not the root and is simulated. The root is told apart by
        // address, not by name.
        int n = 0;
        for (eng::Rigidbody2D* rb : boss.gameObject().GetComponentsInChildren<eng::Rigidbody2D>())
            n += &rb->gameObject() != &boss.gameObject() && rb->simulated();
        return n;
    }
    // Returns the first body part with that name, or the boss's own root when none matches, so a
    // misspelt name gives the root and not a null.
    static eng::GameObject& Part(const Boss& boss, const std::string& name) {
        for (eng::Rigidbody2D* rb : boss.gameObject().GetComponentsInChildren<eng::Rigidbody2D>())
            if (rb->gameObject().name() == name) return rb->gameObject();
        return boss.gameObject();
    }
    static std::string BossState(const Boss& boss) {
        return boss.EnemyAnimator.Get()->GetCurrentAnimatorStateInfo(0).name;
    }
};

TEST_F(BossFightTest, TheBossWalksInPausesDecidesAndAlwaysWalksOnAfterAnAttack) {
    // Collects four outcomes: stop on the right or left, first decision attack or walk. The loop
    // ends as soon as all four were seen, after 12 seeds at the latest, and the comparison at the
    // end fails if one never came up.
    std::set<std::string> seen;
    for (unsigned seed = 1; seed <= 12 && seen.size() < 4; ++seed) {
        SCOPED_TRACE(seed);
        Boss& boss = Fight(seed);
        ASSERT_EQ(boss.MovePosList.size(), 5u);
        const bool right = boss.target.Get()->name() == lc::NameBossRightTargetPos;
        seen.insert(right ? "right" : "left");
        EXPECT_EQ(boss.state, Boss::BossState::Walk);
        EXPECT_EQ(Shared().EnemyCount, 1) << "the boss is the fight's one enemy";

        // The walk-in takes 2 s; then 0.5 s at the stop before the first decision.
        RunSeconds(1.9);
        EXPECT_NE(Where(boss), Flat(boss.target.Get()->transform().position()));
        RunSeconds(0.2);
        EXPECT_EQ(Where(boss), Flat(boss.target.Get()->transform().position()));
        // Time since the start: 1.9 + 0.2 + 0.25 = 2.35 s is still inside the pause, which ends at
        // 2 + 0.5 = 2.5 s. The next 0.4 s bring it to 2.75 s, when the decision must have been
        // made.
        RunSeconds(0.25);
        EXPECT_FALSE(boss.nextstep) << "still pausing";
        RunSeconds(0.4);
        ASSERT_TRUE(boss.nextstep);
        ASSERT_GE(boss.nextindex, 1);
        ASSERT_LE(boss.nextindex, 5);

        // The decision is a number from 1 to 5: 3, 4 and 5 are attacks, 1 and 2 mean walking on.
        // After an attack the next decision is not drawn freely but has to be 2, so two attacks
        // never follow each other directly.
        if (boss.nextindex >= 3) {
            seen.insert("attack");
            EXPECT_EQ(BossState(boss), "Attack");
            EXPECT_FALSE(LevelManager().canFire) << "the hero may not fire while the boss attacks";
            EXPECT_TRUE(eng::FindObjectOfType<Shooter>()->isShanShuo) << "the hero flashes under the attack";
            EXPECT_TRUE(boss.CoolingDown());
            RunSeconds(1.0 + 0.35);
            EXPECT_EQ(boss.nextindex, 2) << "after the attack the boss walks on";
        } else {
            seen.insert("walk");
        }
        // Walking on: the far edge, where it turns about, then the other stop.
        const float facing = boss.transform().localScale().x;
        // The scale's x was read before the walk, because the turn is judged by its sign flipping.
        // Positions are compared exactly here and below, so the boss has to land on the marker
        // itself and not just near it.
        const eng::Vec2 farEdge = Flat(boss.MovePosList[2].Get()->transform().position());
        // The bound of 600 frames, 10 s, ends the loop if the boss never arrives; the assertion
        // after it then reports the miss.
        for (int step = 0; step < 600 && Where(boss) != farEdge; ++step) RunFrames(1);
        ASSERT_EQ(Where(boss), farEdge);
        EXPECT_EQ(boss.posIndex, 2);
        RunSeconds(0.5);
        EXPECT_EQ(boss.transform().localScale().x, -facing) << "it turns about at the edge";
        const eng::Vec2 otherStop = Flat(boss.target2.Get()->transform().position());
        for (int step = 0; step < 600 && Where(boss) != otherStop; ++step) RunFrames(1);
        EXPECT_EQ(Where(boss), otherStop);
        EXPECT_EQ(boss.posIndex, 3);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"attack", "left", "right", "walk"}));
}

TEST_F(BossFightTest, TheDamageFollowsTheSavedGunAndForTheRocketTheChapter) {
    // The expected damage is read from the gun table, so new balancing values do not break the
    // cases. An attack of 0 would let a hit that does nothing pass, hence the check.
    const int handgun = GunRowOrFallback(1)->attack, gatling = GunRowOrFallback(14)->attack;
    ASSERT_GT(handgun, 0);
    struct Case {
        // Guns 1 and 14 take their attack from the table. For gun 13 the boss id decides: boss 2
        // loses all 90, boss 6 half in whole numbers (91 / 2 = 45, 46 remain), boss 11 a third
        // (100 / 3 = 33, 67 remain). With 2 points a third is 0, so the boss keeps 2 and still
        // flashes.
        int bossId, gun, hp, after;
    } cases[] = {{0, 1, 100, 100 - handgun}, {3, 14, 50, 50 - gatling}, {2, 13, 90, 0},
                 {6, 13, 91, 46},            {11, 13, 100, 67},         {11, 13, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bossId) + " gun " + std::to_string(c.gun));
        Record().BossId = c.bossId;
        Record().CurrentGunId = c.gun;
        Record().LastBossHp = c.hp;
        Boss& boss = Fight();
        boss.OnHit({}, false);
        RunFrames(2);
        EXPECT_EQ(Record().CurrentBossHp, c.after);
        EXPECT_EQ(Record().LastBossHp, c.after) << "every hit is kept at once";
        EXPECT_EQ(Shared().BossHp, c.hp) << "the attempt's start stays";
        // A boss that lives flashes dark for a tenth of a second.
        ASSERT_FALSE(boss.TwinkleList.empty());
        // This is read 2 frames after the hit, about 0.03 s, while the flash is on. The 8 frames
        // below make it 10, about 0.17 s, which is past the tenth of a second, so the colour must
        // be back.
        const eng::Color flash = Live(boss.TwinkleList.front())->color;
        if (c.after > 0) {
            EXPECT_EQ(flash, boss.black);
            RunFrames(8);
            EXPECT_EQ(Live(boss.TwinkleList.front())->color, boss.normal);
        } else {
            EXPECT_EQ(flash, boss.normal) << "a killed boss does not flash";
        }
    }
}

TEST_F(BossFightTest, AfterTheLastShotTheBossStandsIdle) {
    Boss& boss = Fight();
    RunSeconds(1);
    ASSERT_EQ(boss.state, Boss::BossState::Walk);
    // One second in, the boss is halfway through its 2 s walk-in, so it is moving when the flag is
    // set. One frame lets it notice; from then on its position must not change at all.
    Shared().BulletOver = true;
    RunFrames(1);
    const eng::Vec2 at = Where(boss);
    RunSeconds(2);
    EXPECT_EQ(Where(boss), at);
    EXPECT_EQ(BossState(boss), "Idle");
}

TEST_F(BossFightTest, AShotThroughTheBossCountsAHitForEachCrossing) {
    const int attack = GunRowOrFallback(1)->attack;
    Boss& boss = Fight();
    RunSeconds(2.2); // the entrance is over, the boss stands at its stop
    ASSERT_TRUE(LevelManager().canFire);
    // Input works in screen points, so the spot 1.8 units above the boss's position is converted
    // through the camera. The boss stands still between 2 s and 2.5 s, and the shot is aimed in
    // that window.
    const eng::Vec3 chest = boss.transform().position() + eng::Vec3{0, 1.8f, 0};
    const eng::Vec3 aim = eng::Camera::main()->WorldToScreenPoint(chest);
    eng::Input::Get().Feed({eng::PointerPhase::Down, 0, {aim.x, aim.y}});
    RunFrames(3);
    eng::Input::Get().Feed({eng::PointerPhase::Up, 0, {aim.x, aim.y}});
    RunSeconds(1.5);
    const int taken = Shared().BossHp - Record().CurrentBossHp;
    EXPECT_GT(taken, 0) << "the bullet passed through the boss's hit zone";
    // The number of crossings is not fixed, so only whole multiples are asked for: with an attack
    // of 10, a loss of 10 or 20 passes and 15 fails.
    EXPECT_EQ(taken % attack, 0) << "whole hits of the handgun";
    EXPECT_EQ(Shared()._currentBulletCount, 9);
}

TEST_F(BossFightTest, AKillFallsAsARagdollEndsTheFightWonAndLaterHitsChangeNothing) {
    Record().CurrentGunId = 13; // chapter 0: the rocket takes everything
    // A leftover 5 shows that the scene sets the count itself: if it did not, the kill would leave
    // 4 and the check for 0 would fail.
    Shared().EnemyCount = 5;    // what a lost level before the fight left
    Boss& boss = Fight();
    RunSeconds(1);
    // Two blasts in one frame: the boss dies once.
    boss.OnHit({}, true);
    // If this second blast counted as a kill too, the enemy count would go from 1 to -1.
    boss.OnHit({}, true);
    RunFrames(1);
    EXPECT_EQ(boss.state, Boss::BossState::Dead);
    EXPECT_EQ(Shared().EnemyCount, 0);
    EXPECT_FALSE(boss._triggerCollider.Get()->enabled()) << "bullets pass the dead boss";
    EXPECT_TRUE(eng::FindObjectOfType<Shooter>()->over) << "the hero's end sequence ran";
    EXPECT_EQ(SimulatedParts(boss), 0) << "the dead animation plays first";
    RunSeconds(0.3);
    EXPECT_GE(SimulatedParts(boss), 11) << "then every body part falls";
    const float headBefore = Part(boss, "head").transform().position().y;
    RunSeconds(1);
    EXPECT_LT(Part(boss, "head").transform().position().y, headBefore) << "the ragdoll falls";

    boss.OnHit({}, true);
    RunFrames(2);
    EXPECT_EQ(Shared().EnemyCount, 0) << "a blast on a dead boss changes nothing";
    // About 1.35 s have passed since the kill (0.3 + 1 and three single frames), so no screen may
    // be up yet. The next 0.8 s lead past the 2 s mark.
    EXPECT_EQ(Top(), nullptr);
    RunSeconds(0.8);
    ASSERT_NE(Top(), nullptr) << "2 s after the kill";
    EXPECT_EQ(Top()->gameObject().name(), "PassChapterPanel(Clone)");
}

TEST_F(BossFightTest, TimeUpSendsTheBossOffToTheRightAndTheEscapeCostsHalfTheStars) {
    // The shipped fixture chapter 0 asks for 10 stars: an escape takes 5, never below 0.
    struct Case {
        // Half of 10 is 5, so 16 stars become 11. With 3 stars the sum would be -2, and the count
        // stops at 0.
        int stars, after;
    } cases[] = {{16, 11}, {3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        Record().GetTotalStarCount = c.stars;
        Boss& boss = Fight();
        // The limit lies between the two samples, 59 s and 60.5 s after the start.
        RunSeconds(59);
        EXPECT_FALSE(boss.isEscape);
        RunSeconds(1.5);
        ASSERT_TRUE(boss.isEscape);
        EXPECT_GT(boss.transform().localScale().x, 0) << "it faces the way it runs";
        boss.OnHit({}, false);
        RunFrames(2);
        EXPECT_EQ(Record().CurrentBossHp, Shared().BossHp) << "a hit during the escape changes nothing";
        for (int step = 0; step < 900 && !boss.isShowBack; ++step) RunFrames(1);
        EXPECT_EQ(Where(boss), Flat(At(lc::NameRightEscapePoint)));
        EXPECT_EQ(Top(), nullptr);
        // Counted before the screen opens and compared as a difference afterwards, so only the
        // report of this escape matters.
        const int reported = Sent("BossLevel", R"({"isvictory":0,"name":")" + HeroRowOrFallback(1)->name + R"("})");
        RunSeconds(1.1);
        auto* escaped = Panel<BossEscapedPanel>(ComPanelType::BossEscapedPanel);
        ASSERT_NE(escaped, nullptr);
        EXPECT_EQ(Record().GetTotalStarCount, c.after);
        // The text names the chapter's price, not what was really taken: with 3 stars in hand it
        // still says 5.
        EXPECT_EQ(Live(escaped->DesText)->text, " you lost 5 honor stars.");
        EXPECT_EQ(Live(escaped->TotalCollectText)->text, "/10");
        EXPECT_EQ(Sent("BossLevel", R"({"isvictory":0,"name":")" + HeroRowOrFallback(1)->name + R"("})"), reported + 1);
        // A second entry (the shop's return) takes nothing more.
        escaped->OnEnter();
        EXPECT_EQ(Record().GetTotalStarCount, c.after);
        Release(escaped->btn_Keep);
        RunSeconds(0.4);
        EXPECT_EQ(Scene(), "Main");
        calls.clear();
    }
}

TEST_F(BossFightTest, TheNoBulletScreensRetriesStartFromTheAttemptsHitPoints) {
    // Rocket: saved and selected; the damage of the failed attempt is dropped.
    Record().LastBossHp = 70;
    Fight();
    // The attempt began with 70. Writing 20 after the load plays the part of 50 damage done, so
    // finding 70 again below proves that the button put the start value back.
    Record().CurrentBossHp = Record().LastBossHp = 20;
    PanelManager::Instance()->PushPanel(ComPanelType::BossNoBulletPanel);
    auto* screen = Panel<BossNoBulletPanel>(ComPanelType::BossNoBulletPanel);
    ASSERT_NE(screen, nullptr);
    Release(screen->btn_Use);
    // A double tap: the second press must not alter what the first one settled.
    Release(screen->btn_Use);
    EXPECT_EQ(Record().CurrentGunId, 13);
    EXPECT_EQ(Shared().SelectGunId, 13);
    EXPECT_EQ(Record().LastBossHp, 70);
    // The gatling's video granted after the rocket has acted does nothing.
    Release(screen->btn_Gatling);
    WatchVideo();
    RunFrames(2);
    EXPECT_EQ(Record().CurrentGunId, 13);
    RunSeconds(0.4);
    EXPECT_EQ(Scene(), "Boss");
    EXPECT_EQ(Record().CurrentBossHp, 70) << "the new attempt starts where the failed one did";

    // Gatling: the own gun is remembered, unless the attempt already had the gatling.
    struct Case {
        // With gun 4 saved, the remembered gun goes from 1 to 4. With 14 saved it stays 6, because
        // remembering the gatling would lose the gun that is to be given back.
        int saved, lastBefore, lastAfter;
    } cases[] = {{4, 1, 4}, {14, 6, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        Record().CurrentGunId = c.saved;
        Record().LastGunId = c.lastBefore;
        // No 70 is written here. Each round starts from the value that the retry before it
        // restored, so a lost restore shows up in the next round as well.
        Fight();
        Record().CurrentBossHp = Record().LastBossHp = 10;
        PanelManager::Instance()->PushPanel(ComPanelType::BossNoBulletPanel);
        // Looked up again in every round, since the earlier pointer belongs to a scene that has
        // been replaced.
        screen = Panel<BossNoBulletPanel>(ComPanelType::BossNoBulletPanel);
        Release(screen->btn_Gatling);
        WatchVideo();
        // The gun changes through the video's reward, not through the press itself, so the order
        // is press, video, then frames for the reward to arrive.
        RunFrames(2);
        EXPECT_EQ(Record().CurrentGunId, 14);
        EXPECT_EQ(Record().LastGunId, c.lastAfter);
        EXPECT_TRUE(Shared().ClickUseGalting);
        EXPECT_EQ(Record().LastBossHp, 70);
        RunSeconds(0.4);
        EXPECT_EQ(Scene(), "Boss");
    }
}

TEST_F(BossFightTest, GivingUpSendsTheBossAwayAndTheFightEndsLost) {
    Boss& boss = Fight();
    RunSeconds(3);
    PanelManager::Instance()->PushPanel(ComPanelType::BossNoBulletPanel);
    auto* screen = Panel<BossNoBulletPanel>(ComPanelType::BossNoBulletPanel);
    Release(screen->btn_Close);
    RunFrames(1);
    EXPECT_TRUE(boss.isEscape);
    EXPECT_TRUE(eng::FindObjectOfType<Shooter>()->over);
    // Waits up to 900 frames, 15 s, for the next screen. Were the closed one still on the stack,
    // the loop would end at once and the name check would fail.
    for (int step = 0; step < 900 && !Top(); ++step) RunFrames(1);
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->gameObject().name(), "BossEscapedPanel(Clone)");
}

TEST_F(BossFightTest, TheEscapedScreensShopComesOverItAndGivesItBack) {
    // The shop is a screen of the menu's library; here a stand-in template with its name.
    Fight();
    PanelManager::Instance()->PushPanel(ComPanelType::BossEscapedPanel);
    auto* escaped = Panel<BossEscapedPanel>(ComPanelType::BossEscapedPanel);
    ASSERT_NE(escaped, nullptr);
    eng::GameObject* store = eng::CreateObject("StorePanel");
    store->AddComponent<eng::RectTransform>();
    // The label is the name under which the panel's calls are recorded; the check for
    // "PushPanel:StorePanel" depends on it.
    store->AddComponent<RecordPanel>()->label = "StorePanel";
    eng::GameObject* dim = eng::CreateObject("Dim", store);
    dim->AddComponent<eng::RectTransform>();
    dim->AddComponent<eng::Image>();
    eng::CreateObject("Content", dim)->AddComponent<eng::RectTransform>();
    store->SetActive(false);
    // The panel stack finds the shop through this list, so the entry must be there before the
    // button is pressed.
    Hud().PanelList.emplace_back(store);
    Release(escaped->btn_AddCoin);
    EXPECT_EQ(PanelManager::Instance()->GetPanelPeek(), escaped) << "not popped first";
    RunSeconds(0.15);
    EXPECT_TRUE(Called("PushPanel:StorePanel"));
    EXPECT_TRUE(PanelManager::Instance()->open) << "the stack brings the escaped screen back";
}

TEST_F(BossFightTest, AWinPaysTheChapterAdvancesItAndGetShowsTheNextChaptersIntro) {
    Record().CurrentGunId = 13;
    // The start values make each payment readable: 14 - 10 = 4 stars remain, the coins come on top
    // of 100, and with all box counts at 0 the 3 gold boxes are the reward alone.
    Record().GetTotalStarCount = 14; // chapter 0 asks for 10
    Record().TotalGoldCount = 100;
    Record().IronBoxCount = Record().SilverBoxCount = Record().GoldBoxCount = 0;
    Boss& boss = Fight();
    RunSeconds(1);
    boss.OnHit({}, true);
    RunSeconds(2.2);
    auto* passed = Panel<PassChapterPanel>(ComPanelType::PassChapterPanel);
    ASSERT_NE(passed, nullptr);
    // Checked before Get is pressed: the payment and the step to the next chapter happen when the
    // screen opens, and the button only leads on.
    EXPECT_EQ(Record().BossId, 1);
    EXPECT_EQ(Record().GetTotalStarCount, 4) << "the stars beyond the requirement carry over";
    EXPECT_EQ(Record().TotalGoldCount, 100 + chapterRows[0]["coin"].get<int>());
    EXPECT_EQ(Record().GoldBoxCount, 3) << "chapter 0's box kind is gold";
    EXPECT_EQ(Sent("BossLevel", R"({"isvictory":1,"name":")" + HeroRowOrFallback(1)->name + R"("})"), 1);

    Release(passed->btn_Get);
    RunSeconds(0.4);
    ASSERT_EQ(Scene(), "NewChapteb");
    RunFrames(1);
    NewChaptebPanel* intro = eng::FindObjectOfType<NewChaptebPanel>();
    ASSERT_NE(intro, nullptr);
    // The chapter row holds a hero id, and that hero's name builds the name of the boss object, so
    // both tables have to agree with the shipped templates.
    const std::string next = HeroRowOrFallback(chapterRows[1]["boss"].get<int>())->name;
    ASSERT_EQ(Live(intro->BossParent)->childCount(), 1);
    EXPECT_EQ(Live(intro->BossParent)->GetChild(0)->name(), "Boss" + next + "(Clone)");
    EXPECT_TRUE(Live(intro->BossParent)->GetChild(0)->GetComponent<Boss>()->IsPicture());
    EXPECT_EQ(Live(intro->BackGround)->sprite.path(), "Background/" + chapterRows[1]["theme"].get<std::string>());
}

TEST_F(BossFightTest, TheIntroWarnsOfTheEscapesCostAndItsWaysLeadIntoTheFight) {
    // An odd price shows the rounding: 15 / 2 gives 7, not 8. The tables must be served after the
    // edit and before the load, otherwise the intro would still work with 10 and announce 5.
    chapterRows[0]["star"] = 15;
    ServeTables();
    Record().CurrentGunId = 5;
    Record().LastGunId = 1;
    eng::LogCapture log;
    ASSERT_TRUE(engine->Scenes().LoadSceneNow(lc::SceneBossStart)) << log.Text();
    eng::UiSystem::Get().SetScreenSize({720, 1280});
    RunFrames(1);
    EXPECT_EQ(log.Count("error"), 0) << log.Text();
    BossStartPanel* intro = eng::FindObjectOfType<BossStartPanel>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(Live(intro->DesText)->text, "you will lose 7 Honor Stars.");
    EXPECT_EQ(Live(intro->BackGround)->sprite.path(), "Background/" + chapterRows[0]["theme"].get<std::string>());
    Boss* shown = eng::FindObjectOfType<Boss>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->IsPicture());
    EXPECT_EQ(shown->gameObject().parent(), Live(intro->BossParent));

    // The gatling for the fight, after a video: the own gun is kept to be given back.
    Release(intro->btn_Ad);
    WatchVideo();
    RunFrames(2);
    EXPECT_EQ(Record().CurrentGunId, 14);
    EXPECT_EQ(Record().LastGunId, 5);
    EXPECT_TRUE(Shared().ClickUseGalting);
    RunSeconds(0.4);
    EXPECT_EQ(Scene(), "Boss");
    EXPECT_EQ(Record().CurrentGunId, 14) << "the fight keeps the gatling it was granted";

    ASSERT_TRUE(engine->Scenes().LoadSceneNow(lc::SceneBossStart));
    RunFrames(1);
    // The first intro went away with its scene, so the new one is looked up. This button leads
    // into the fight without a video.
    Release(eng::FindObjectOfType<BossStartPanel>()->btn_Enter);
    RunSeconds(0.4);
    EXPECT_EQ(Scene(), "Boss");
}

TEST_F(BossFightTest, TheBossNeverWearsTheHerosOwnLook) {
    // Chapter 0's boss is hero 1 in the second skin ("01"): a hero 1 in that skin meets it in the
    // first; any other hero, or skin, leaves it as it is. The intro has no level manager and reads
    // the stored hero; the fight reads its manager's.
    struct Case {
        const char* scene;
        int heroId, skin;
        std::string bossSkin;
    } cases[] = {{"BossStart", 1, 1, "00"}, {"BossStart", 1, 0, "01"}, {"BossStart", 2, 1, "01"},
                 {"Boss", 1, 1, "00"},      {"Boss", 3, 1, "01"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " hero " + std::to_string(c.heroId) + " skin " + std::to_string(c.skin));
        Record().HeroId = c.heroId;
        // Skins are stored under the hero id minus one: hero 3 in skin 1 becomes {2, 1}. The
        // assignment replaces the whole map, so nothing is carried over from the case before.
        Record().HeroSkinDic = {{c.heroId - 1, c.skin}};
        ASSERT_TRUE(engine->Scenes().LoadSceneNow(c.scene));
        RunFrames(2);
        Boss* boss = eng::FindObjectOfType<Boss>();
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->_skin.Get()->GetSkin(), c.bossSkin);
    }
}

} // namespace
