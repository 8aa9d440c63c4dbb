/*
 * Drives the hero through a level, from the entrance through shooting and gun changes to the end
 * screen. Each test loads a level, advances it by frames or by playing a named animator state
 * through, and reads the result from the shared state, the save record, the animator, the sounds
 * and the log of pushed panels. The hero's start runs in the first frame after loading, so saved
 * values are set before LoadLevel, and shared values the start should see go between the two. Two
 * flags tie the tests together: canFire, which opens when an entrance or raise has played, and
 * over, after which it stays shut.
 */
#include "LevelFixture.h"

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "game/foundation/ComEventCenter.h"
#include "game/level/CreatShooter.h"
#include "game/level/LevelHero.h"
#include "game/foundation/LevelContract.h"

using namespace leveltest;
using eng::GameObject;

namespace {

// A marker of `tag` named `name` at local (x, 0) under `parent` (null: a root).
GameObject* Marker(eng::Scene& scene, const std::string& name, const std::string& tag, float x,
                   GameObject* parent = nullptr) {
    GameObject* go = scene.AddRoot(std::make_unique<GameObject>(name));
    go->SetTag(tag);
    // Parented before it is placed, so that x counts from the parent and not from the world's
    // origin.
    if (parent) go->SetParent(parent, false);
    go->transform().SetLocalPosition({x, 0, 0});
    // Mirrored, so that a test can see a character take over its marker's facing.
    go->transform().SetLocalScale({-1, 1, 1});
    return go;
}

} // namespace

class ShooterTest : public LevelFixture {};

TEST_F(ShooterTest, FireStaysBlockedUntilTheEntranceHasPlayed) {
    LoadLevel();
    // A finger down from the start aims, but its release while fire is blocked fires nothing.
    TouchDown(Pixel({5, 1}));
    RunFrames(2);
    EXPECT_FALSE(Manager().canFire);
    EXPECT_TRUE(GunInHand().isDown);
    EXPECT_TRUE(AimLine().enabled());
    TouchUp(Pixel({5, 1}));
    RunFrames(1);
    EXPECT_FALSE(AimLine().enabled());
    EXPECT_TRUE(Bullets().empty());
    EXPECT_EQ(Shared()._currentBulletCount, 4); // the stage's bullets, none used
    // The finger was down from the first frame, so it aims instead of speeding up the entrance; a
    // frame without touches has to come first for that.
    EXPECT_FALSE(Hero().speedupAnimator);

    EXPECT_EQ(Shared().CurrentGunId, 1);
    EXPECT_EQ(Shared().StartGunId, 1);
    // The hero holds the stored gun on its mount, aiming with the rig's left-hand target.
    Gun& gun = GunInHand();
    EXPECT_EQ(gun.gameObject().parent(), HeroRig()._gun.Get());
    EXPECT_EQ(gun.cursor(), HeroRig()._limb_hand_L_Target.Get());
    EXPECT_EQ(Hero()._cursor->parent(), HeroRig()._limb_hand_L_Target.Get());
    EXPECT_FALSE(HeroSlot("Hero_begin").empty());
    EXPECT_FALSE(HeroSlot("Enemy_idle").empty());
    EXPECT_TRUE(Hero().rightHandFollwo);

    RunFrames(40);
    // Waiting alone doesn't open fire: 40 frames in, the entrance is still playing, and its end is
    // what counts.
    EXPECT_FALSE(Manager().canFire);
    PlayThrough("begin");
    EXPECT_TRUE(Manager().canFire);
    EXPECT_TRUE(Hero().isBeginFinish);
    EXPECT_TRUE(AdButtonsShown());
    // The body's animator rests once the entrance is over; the hit flash turns it on again while
    // it plays.
    EXPECT_FALSE(HeroSkin()._bodyAni->enabled());
    // Hands on the gun: the animated hands hidden, the solver targets shown.
    EXPECT_FALSE(HeroRig()._Ani_hand_L->activeSelf());
    EXPECT_TRUE(HeroRig()._limb_hand_L_Target->parent()->activeSelf());
}

TEST_F(ShooterTest, ATouchDuringTheEntranceSpeedsItUpAndFireOpensAtItsEndOrAfterTheDelay) {
    // At 13 times the speed, 1 s lasts 0.077 s, under five frames, so the entrance's own end opens
    // fire. 100 s would still take 7.7 s, or about 460 frames, so the delay of 1.5 s, 90 frames,
    // comes first.
    struct Case {
        float entranceSeconds;
        int framesToFire;  // after the touch, at 60 frames a second
    };
    // A 1 s entrance ends 13 times sooner; a long one still running opens fire 1.5 s after the touch.
    for (Case c : {Case{1, 6}, Case{100, 91}}) {
        SCOPED_TRACE(c.entranceSeconds);
        // Both variants get the same length, since either may be the one that plays.
        WriteClip("Anim/Hero/Begin_a", c.entranceSeconds, true);
        WriteClip("Anim/Hero/Begin_b", c.entranceSeconds, true);
        // Without this the second case could still play the clips cached by the first.
        eng::Resources::ClearCache();
        LoadLevel();
        RunFrames(2); // a frame without touches arms the speed-up
        TouchDown(Pixel({5, 1}));
        RunFrames(1);
        EXPECT_TRUE(Hero().speedupAnimator);
        // The touch that speeds up the entrance is not an aim: line and cursor stay hidden.
        EXPECT_FALSE(AimLine().enabled());
        EXPECT_FALSE(GunInHand().cursor()->activeSelf());
        EXPECT_EQ(HeroAnimator().speed(), 13);
        TouchUp(Pixel({5, 1}));
        // Starts at 1 for the frame already run with the finger down. The limit of 200 makes a
        // fire gate that stays shut a failed check instead of an endless loop.
        int frames = 1;
        for (; frames < 200 && !Manager().canFire; ++frames) RunFrames(1);
        EXPECT_NEAR(frames, c.framesToFire, 1);
        EXPECT_EQ(HeroAnimator().speed(), 1);
        EXPECT_FALSE(Hero().speedupAnimator);
    }
    // The entrance's reload event came while sped up: the gun reloaded as fast, until fire opened.
    eng::Animator& gunAnimator = *GunInHand()._gunAnimator;
    EXPECT_EQ(gunAnimator.GetCurrentAnimatorStateInfo().name, "reload");
    EXPECT_EQ(gunAnimator.speed(), 1);
    EXPECT_GE(SoundsPlayed("HandGunReload"), 1);
}

TEST_F(ShooterTest, AWinAndALossInOneFrameRunTheEndOnceAndTheFirstDecides) {
    LoadLevel();
    PlayEntrance();
    int hidden = 0;
    // The listener is a plain function pointer and can't capture the local count, but it can reach
    // a static pointer to it.
    static int* counter = nullptr;
    counter = &hidden;
    ComEventCenter::AddListener(ComEventTypeEnum::HideUIManagerBtn, +[] { ++*counter; });

    Shared().EnemyCount = 0;
    // Both ends arrive with no frame between them. The first sets over, and the second must then
    // leave the clip, the sounds and the panel as they are.
    Hero().PlayEndAni(true);
    Hero().PlayEndAni(false);
    EXPECT_TRUE(Hero().over);
    EXPECT_FALSE(Manager().canFire);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(Shared().GetStarCount, 3); // the stars of the bullets left
    EXPECT_EQ(HeroState(), "success");
    EXPECT_NE(HeroSlot("Hero_lose"), "Lose_a");
    // The end screen comes 3 s after the end, 180 frames; five more give it room.
    RunFrames(60 * 3 + 5);
    EXPECT_EQ(Panels(), (std::vector<std::string>{"VictoryPanel"}));
    EXPECT_EQ(SoundsPlayed("StageSuccess"), 1);
    EXPECT_EQ(SoundsPlayed("StageFail"), 0);
}

TEST_F(ShooterTest, ALossByBulletsBecomesAWinWhenTheLastEnemyDiesWithinThreeSeconds) {
    struct Case {
        int enemiesAtTheEnd;
        const char* panel;
        int successSounds;
    };
    for (Case c : {Case{0, "VictoryPanel", 1}, Case{1, "FailPanel", 0}}) {
        SCOPED_TRACE(c.panel);
        // The panel log and the recorded sounds outlast a level, so each case starts them empty.
        ProbePanel::Log().clear();
        audio->ClearCalls();
        LoadLevel();
        PlayEntrance();
        Shared().EnemyCount = 1;
        Hero().PlayEndAni(false);
        // The fail sound comes at once, also in the case that will finish as a victory.
        EXPECT_EQ(SoundsPlayed("StageFail"), 1);
        RunFrames(60);
        // Changing the count is enough: the hero looks at it again when the wait is over, with no
        // second call to PlayEndAni.
        Shared().EnemyCount = c.enemiesAtTheEnd;
        // 60 and 115 frames make 175, just short of the 180 of the wait; the ten that follow pass
        // it.
        RunFrames(60 * 2 - 5);
        EXPECT_TRUE(Panels().empty());
        RunFrames(10);
        EXPECT_EQ(Panels(), (std::vector<std::string>{c.panel}));
        EXPECT_EQ(SoundsPlayed("StageSuccess"), c.successSounds);
    }
}

TEST_F(ShooterTest, AHostagesDeathShowsItsScreenAtOnceAndALaterWinChangesNothing) {
    LoadLevel();
    PlayEntrance();
    // The flag chooses the end screen and is used up by it, so it has to be set before the end is
    // played.
    Shared().hostagedie = true;
    Hero().PlayEndAni(false);
    EXPECT_EQ(Panels(), (std::vector<std::string>{"HostageDiePanel"}));
    EXPECT_FALSE(Shared().hostagedie);
    Shared().EnemyCount = 0;
    Hero().PlayEndAni(true);
    // Longer than the 3 s wait, so a victory screen set going by the second call would have shown
    // by now.
    RunFrames(60 * 4);
    EXPECT_EQ(Panels(), (std::vector<std::string>{"HostageDiePanel"}));
}

TEST_F(ShooterTest, TheFirstBulletToLeavePlayAfterTheLastShotLosesTheLevel) {
    // The enemy keeps the count above zero; with none left, the loss would turn into a win during
    // the wait.
    LoadLevel("1", [](eng::Scene& scene) { Marker(scene, "E", LevelContract::TagEnemy, 9); });
    PlayEntrance();
    Shared()._currentBulletCount = 2;
    Shoot({5, 1});
    // The gap makes the first bullet the older one, so that it also leaves play first.
    RunFrames(20);
    Shoot({5, 1});
    ASSERT_EQ(Bullets().size(), 2u);
    // The last shot shuts fire at once, but the level goes on while its bullets fly.
    EXPECT_TRUE(Shared().BulletOver);
    EXPECT_FALSE(Manager().canFire);
    EXPECT_FALSE(Hero().over);
    // The bullet fired first leaves play first: the level is lost then, and only then.
    Bullet* first = Bullets()[0];
    while (first->_liveTime >= 0) RunFrames(1);
    EXPECT_TRUE(Hero().over);
    EXPECT_EQ(HeroState(), "fail");
    RunFrames(60 * 3 + 5);
    EXPECT_EQ(Panels(), (std::vector<std::string>{"FailPanel"}));
}

TEST_F(ShooterTest, TheHeroPopulatesTheLevelFromItsMarkers) {
    SaveDataCom::Instance().CurrentLevel = 20; // a box level whatever the flag says
    LoadLevel("20", [](eng::Scene& scene) {
        // Carries no tag, so it becomes no character itself and just gives the two enemies a
        // shared parent.
        GameObject* holder = Marker(scene, "Holder", "", 0);
        Marker(scene, "E1", LevelContract::TagEnemy, 3, holder);
        Marker(scene, "E2", LevelContract::TagEnemy, 6, holder);
        Marker(scene, "Hostage", LevelContract::TagHostage, 4);
        // The spot holds a picture to be hidden and a hostage marker that must not become a
        // character.
        GameObject* spot = Marker(scene, LevelContract::NameRewardPosition, LevelContract::TagRewardPosition, 8);
        Marker(scene, "Shown", "", 0, spot);
        Marker(scene, "Hostage", LevelContract::TagHostage, 0, spot);
    });
    RunFrames(1);
    // Hostages are left out: the count is of those who have to die for a win.
    EXPECT_EQ(Shared().EnemyCount, 2);
    std::vector<Enemy*> characters = eng::FindObjectsOfType<Enemy>();
    // Two enemies and the one hostage that is not on a pickup's spot.
    ASSERT_EQ(characters.size(), 3u);
    GameObject* holder = eng::Find("Holder");
    int enemiesUnderHolder = 0;
    for (Enemy* e : characters)
        if (e->gameObject().parent() == holder) {
            ++enemiesUnderHolder;
            EXPECT_EQ(e->transform().localScale().x, -1);
        }
    EXPECT_EQ(enemiesUnderHolder, 2);
    // Markers are switched off and kept, not destroyed, so the array stays valid.
    for (const auto& marker : Hero().EnemyPosArray) EXPECT_FALSE(marker->activeSelf());
    // The pickup spot: its first child hidden, a pickup at its origin.
    GameObject* spot = eng::Find(LevelContract::NameRewardPosition);
    EXPECT_FALSE(spot->GetChild(0)->activeSelf());
    // The pickup is added behind the spot's existing children, so it is the last one.
    GameObject* pickup = spot->GetChild(spot->childCount() - 1);
    EXPECT_TRUE(pickup->name().starts_with("Treasure_") || pickup->name().starts_with("Key_")) << pickup->name();
    EXPECT_EQ(pickup->transform().localPosition(), (eng::Vec3{0, 0, 0}));
}

TEST_F(ShooterTest, ALevelWhoseTreasureWasTakenShowsNoPickup) {
    // The level would otherwise offer a pickup; the entry for level 1 as taken is what holds it
    // back.
    SaveDataCom::Instance().isBoxLevel = true;
    SaveDataCom::Instance().SetBoxOrKeyDic(1, true);
    LoadLevel("1", [](eng::Scene& scene) {
        Marker(scene, LevelContract::NameRewardPosition, LevelContract::TagRewardPosition, 8);
    });
    RunFrames(1);
    EXPECT_EQ(eng::Find(LevelContract::NameRewardPosition)->childCount(), 0);
    EXPECT_TRUE(Hero().RewardPosArray.empty());
}

TEST_F(ShooterTest, TheStartTakesAStoredGatlingBackExceptInTheBossFight) {
    struct Case {
        const char* scene;
        int stored, last, shared;
        int wantStored, wantLast;
    };
    // Gun 14 is the gatling. Stored 14 with last 6 gives 6; stored 3 with last 14 keeps 3 and
    // resets the last to 1; 14 in both falls back to 1. A shared 14 counts as well, so stored 4
    // gives way to last 7. In the boss fight 14 stays.
    for (Case c : {Case{"1", 14, 6, 1, 6, 6}, Case{"1", 3, 14, 1, 3, 1}, Case{"1", 14, 14, 1, 1, 1},
                   Case{"1", 4, 7, 14, 7, 7}, Case{"Boss", 14, 6, 1, 14, 6}}) {
        SCOPED_TRACE(std::string(c.scene) + " stored " + std::to_string(c.stored));
        SaveDataCom& save = SaveDataCom::Instance();
        save.CurrentGunId = c.stored;
        save.LastGunId = c.last;
        LoadLevel(c.scene, [&](eng::Scene&) {});
        // Set after loading and before the first frame, because the hero's start reads it in that
        // frame.
        Shared().CurrentGunId = c.shared;
        RunFrames(1);
        EXPECT_EQ(save.CurrentGunId, c.wantStored);
        EXPECT_EQ(save.LastGunId, c.wantLast);
        EXPECT_EQ(Shared().StartGunId, c.wantStored);
        EXPECT_EQ(HeroAnimator().GetBool("gatling"), c.wantStored == 14);
    }
}

TEST_F(ShooterTest, TheMenusSelectionFollowsAGatlingTakenBack) {
    SaveDataCom& save = SaveDataCom::Instance();
    save.CurrentGunId = 14;
    save.LastGunId = 5;
    LoadLevel(LevelContract::SceneMain);
    RunFrames(2);
    EXPECT_EQ(save.CurrentGunId, 5);
    // The menu's selection is kept apart from the stored gun, so taking the gatling back has to
    // change both.
    EXPECT_EQ(Shared().SelectGunId, 5);
    EXPECT_TRUE(HeroAnimator().GetBool("Idle"));
    // No aiming on the menu.
    EXPECT_FALSE(Hero()._gun->enabled());
}

TEST_F(ShooterTest, WithTheRocketFireOpensWhenTheRaiseHasPlayedAlsoAfterAGrenade) {
    SaveDataCom::Instance().CurrentGunId = 13;
    LoadLevel();
    RunFrames(1);
    PlayThrough("begin");
    RunFrames(2);
    // The entrance is over and fire is still shut: with the rocket in hand it is the end of the
    // raise that opens it.
    EXPECT_TRUE(Hero().isBeginFinish);
    EXPECT_FALSE(Manager().canFire);
    EXPECT_TRUE(HeroAnimator().GetBool("rocket"));
    PlayThrough("rocket");
    EXPECT_TRUE(Manager().canFire);
    EXPECT_TRUE(Hero().isRocket);

    // A grenade, then the rocket given back: the entrance and the raise play again and fire opens.
    Hero().ShouLei();
    EXPECT_EQ(Shared().CurrentGunId, 15);
    RunFrames(1);
    Hero().BuQiang();
    EXPECT_EQ(Shared().CurrentGunId, 13);
    // Giving the gun back shuts fire again, so the replayed entrance and raise both have to finish
    // before the next shot.
    EXPECT_FALSE(Manager().canFire);
    EXPECT_EQ(HeroSlot("Hero_begin"), "Begin_b");
    EXPECT_EQ(HeroState(), "begin");
    PlayThrough("begin");
    RunFrames(2);
    EXPECT_FALSE(Manager().canFire);
    PlayThrough("rocket");
    EXPECT_TRUE(Manager().canFire);
}

TEST_F(ShooterTest, TheGatlingBlocksFireUntilItsRaiseAndGivesBackTheOwnGun) {
    SaveDataCom& save = SaveDataCom::Instance();
    save.CurrentGunId = 6;
    LoadLevel();
    PlayEntrance();
    // Kept to be compared later with the gun made anew.
    Gun* own = Hero()._gun.Get();
    Hero().Gatling();
    EXPECT_FALSE(Manager().canFire);
    // The gatling goes into the save record at once, with the gun to return to beside it; the
    // hero's start uses that pair if a level begins with the gatling stored.
    EXPECT_EQ(save.CurrentGunId, 14);
    EXPECT_EQ(save.LastGunId, 6);
    EXPECT_FALSE(own->gameObject().activeSelf());
    EXPECT_EQ(HeroState(), "gatling");
    EXPECT_EQ(HeroSlot("Hero_gatling"), "Gatling_a");
    // A second grant while the gatling is in hand keeps the gun to give back.
    Hero().Gatling();
    // Had the second grant stored the gun in hand, this would be 14 and the way back to gun 6
    // lost.
    EXPECT_EQ(save.LastGunId, 6);
    PlayThrough("gatling");
    EXPECT_TRUE(Manager().canFire);

    Hero().BuQiang();
    EXPECT_EQ(Shared().CurrentGunId, 6);
    EXPECT_FALSE(Manager().canFire);
    EXPECT_FALSE(AdButtonsShown());
    EXPECT_FALSE(Hero()._gun3->gameObject().activeSelf());
    // The own gun is made anew, at once; touches reach it once it has started.
    EXPECT_EQ(Hero()._gun.Get(), Hero()._GunRightHand.Get());
    EXPECT_NE(Hero()._gun.Get(), own);
    RunFrames(1);
    EXPECT_EQ(Furniture().gun.Get(), Hero()._gun.Get());
}

TEST_F(ShooterTest, NothingOpensFireOrTheVideoButtonsAfterTheEnd) {
    LoadLevel();
    // These frames pass without a touch, which arms the speed-up for the one that follows.
    RunFrames(2);
    // A touch during the entrance leaves a pending speed-up end; then the level ends.
    TouchDown(Pixel({5, 1}));
    RunFrames(1);
    TouchUp(Pixel({5, 1}));
    RunFrames(1);
    Hero().PlayEndAni(true);
    PlayThrough("begin");
    // 100 frames outlast the 1.5 s after which the speed-up would open fire, so both ways of
    // opening it have had their turn.
    RunFrames(100); // the speed-up ends, and the entrance ends
    // The entrance did reach its end, so it is the finished level that keeps fire shut.
    EXPECT_TRUE(Hero().isBeginFinish);
    EXPECT_FALSE(Manager().canFire);
    EXPECT_FALSE(AdButtonsShown());

    // The gun given back after the end replays the entrance and the raise; fire stays shut.
    Hero().BuQiang();
    PlayThrough("begin");
    PlayThrough("overshanshuo");
    EXPECT_FALSE(Manager().canFire);
    EXPECT_FALSE(AdButtonsShown());
}

TEST_F(ShooterTest, TheHitFlashRunsOutThroughItsEndAndReopensFire) {
    LoadLevel();
    PlayEntrance();
    // Shut by hand, so that the open gate at the end of the test can be credited to the flash.
    Manager().canFire = false; // the boss's attack
    Hero().PlayShanShuo();
    EXPECT_EQ(HeroState(), "shanshuo");
    EXPECT_TRUE(HeroSkin()._bodyAni->enabled());
    // The flash holds for as long as nobody ends it; DisAnimator moves it on to its closing state,
    // and the end of that state reopens fire.
    RunFrames(3);
    EXPECT_EQ(HeroState(), "shanshuo");
    Hero().DisAnimator();
    RunFrames(1);
    EXPECT_EQ(HeroState(), "overshanshuo");
    PlayThrough("overshanshuo");
    EXPECT_TRUE(Manager().canFire);
    EXPECT_FALSE(HeroSkin()._bodyAni->enabled());
}

TEST_F(ShooterTest, TheBossTakesASideAndItsRoute) {
    LoadLevel(LevelContract::SceneBoss, [](eng::Scene& scene) {
        for (const char* name : {LevelContract::NameBossLeft, LevelContract::NameBossRight, LevelContract::NameLeftPoint,
                                 LevelContract::NameRightPoint, LevelContract::NameBossLeftTargetPos,
                                 LevelContract::NameBossRightTargetPos})
            scene.AddRoot(std::make_unique<GameObject>(name));
    });
    // One spot on each side of x = 0, set before the boss arrives in the next frame, lets the test
    // read the chosen side from the sign of its x.
    eng::Find(LevelContract::NameBossLeft)->transform().SetPosition({-7, 1, 0});
    eng::Find(LevelContract::NameBossRight)->transform().SetPosition({7, 1, 0});
    RunFrames(1);
    FakeBoss* boss = eng::FindObjectOfType<FakeBoss>();
    ASSERT_NE(boss, nullptr);
    const bool left = boss->transform().position().x < 0;
    const std::string side = left ? "Left" : "Right";
    const std::string other = left ? "Right" : "Left";
    // The route is a closed loop from the boss's own side. From the left: LeftPoint,
    // BossLeftTargetPos, RightPoint, BossRightTargetPos and LeftPoint again.
    EXPECT_EQ(boss->route, (std::vector<std::string>{side + "Point", "Boss" + side + "TargetPos", other + "Point",
                                                     "Boss" + other + "TargetPos", side + "Point"}));
    EXPECT_EQ(boss->target, "Boss" + side + "TargetPos");
    EXPECT_EQ(boss->target2, "Boss" + other + "TargetPos");
    // The boss sets the count in its fight.
    EXPECT_EQ(Shared().EnemyCount, 0);
}

TEST_F(ShooterTest, TheStoredHeroSkinIsWornAndAnOutOfRangeOneStoredBack) {
    SaveDataCom& save = SaveDataCom::Instance();
    // Skins are keyed by the hero's id less one. Skin 2 is out of range here, so 1 is worn and
    // also written back to the record.
    save.HeroSkinDic[save.HeroId - 1] = 2;
    LoadLevel();
    EXPECT_EQ(HeroSkin().GetSkin(), "01");
    EXPECT_EQ(save.HeroSkinDic.at(save.HeroId - 1), 1);
    Hero().ChangeSkinForMessage(save.HeroId, 0);
    EXPECT_EQ(HeroSkin().GetSkin(), "00");
}

TEST_F(ShooterTest, CreatShooterPlacesTheHeroAndChangesHeroAndGun) {
    LoadLevel(LevelContract::SceneMain, [](eng::Scene&) {});
    GameObject* spot = eng::Find("PlayerPos");
    // The hero stands beside the spot under the same parent, not below it.
    EXPECT_EQ(CreatShooter::Instance()->player->parent(), spot->parent());

    GameObject* first = CreatShooter::Instance()->player.Get();
    // Picks a hero other than the stored one, so that the change really replaces the object.
    const int otherHero = SaveDataCom::Instance().HeroId == 1 ? 2 : 1;
    assets.Write("Prefabs/Hero/Shooter" + HeroRowOrFallback(otherHero)->name + ".json",
                 R"({"name": "Other", "tag": "Player", "components": [{"type": "Shooter"}]})");
    CreatShooter::Instance()->ChangeHero(otherHero);
    EXPECT_EQ(SaveDataCom::Instance().HeroId, otherHero);
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_EQ(CreatShooter::Instance()->player->name(), "Other(Clone)");

    // Back to the default hero, because the bare one written above has no rig to hold a gun.
    CreatShooter::Instance()->ChangeHero(SaveDataCom::GetDefaultSaveData().HeroId);
    RunFrames(1);
    // The gatling can't be chosen this way: gun 1 is stored and put in the hero's hand instead.
    CreatShooter::Instance()->ChangeGun(14);
    EXPECT_EQ(SaveDataCom::Instance().CurrentGunId, 1);
    EXPECT_EQ(Hero()._gun->gameObject().name(), "Gun_Sparrow(Clone)") << "gun 1 of the shipped table";
}

TEST_F(ShooterTest, TheHudsGrantsReachTheHeroThroughTheScenesFurniture) {
    LoadLevel();
    PlayEntrance();
    LevelHero* hero = LevelFurniture::Hero(*Furniture().hud);
    // The HUD sees the hero through the LevelHero interface; this checks that it is the same
    // object before the grants go through it.
    ASSERT_EQ(hero, static_cast<LevelHero*>(&Hero()));
    hero->ShouLei();
    EXPECT_EQ(Shared().CurrentGunId, 15);
    hero->BuQiang();
    EXPECT_EQ(Shared().CurrentGunId, 1);
    hero->Gatling();
    EXPECT_EQ(Shared().CurrentGunId, 14);
    EXPECT_EQ(HeroState(), "gatling");
}

TEST_F(ShooterTest, ATenthLevelEndsWithTheChapterBoxUnlessItWasWonLateInTheLoss) {
    struct Case {
        bool lateKill;
        const char* panel;
    };
    for (Case c : {Case{false, "OpenBoxRewardPanel"}, Case{true, "VictoryPanel"}}) {
        SCOPED_TRACE(c.panel);
        ProbePanel::Log().clear();
        LoadLevel();
        PlayEntrance();
        // Set by hand after the entrance and true in both cases, so the late kill alone makes the
        // difference.
        Shared().openBox = true;
        // The late case starts as a loss with one enemy left, who dies a second into the wait. It
        // ends in a plain victory, without the box.
        Shared().EnemyCount = c.lateKill ? 1 : 0;
        Hero().PlayEndAni(!c.lateKill);
        RunFrames(60);
        Shared().EnemyCount = 0;
        RunFrames(60 * 2 + 5);
        EXPECT_EQ(Panels(), (std::vector<std::string>{c.panel}));
    }
}
