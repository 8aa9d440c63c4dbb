/*
 * Runs the level HUD against table rows, records and shared state set by hand, and checks what it
 * shows, stores, sends and asks other objects to do. A test writes its rows and records, loads a
 * scene so that the HUD's start reads them, then presses buttons, broadcasts events or steps
 * frames, and looks at the result. Values that the start overwrites, such as the bullets left,
 * have to be set after the load. Time is counted in frames at 60 per second, so many checks sit a
 * few frames before and after a deadline. Effects on other objects are read from the recorded call
 * list, analytics from the events sent.
 */
#include "game/level/UIManager.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include <climits>

#include "UIManagerFixture.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/SafeRatio.h"

namespace {

// Adds shorthands for the bullet row, which is three parallel lists of ten slots under a parent
// that moves as one piece.
class UIManagerTest : public UIManagerFixture {
protected:
    // Which of the 10 slots of a bullet list are shown, as "1" and "0".
    static std::string Slots(const std::vector<eng::Handle<eng::GameObject>>& list) {
        std::string s;
        for (const auto& slot : list) s += Shown(slot) ? '1' : '0';
        return s;
    }
    // Levels count from 1 and the rows from 0, so level 7 edits row 6. The tables are served again
    // here, and since the HUD takes the row over in its start, this has to come before the level
    // is loaded.
    void SetStage(int level, int bullet, int star3, int star2) {
        stageRows[level - 1]["bullet"] = bullet;
        stageRows[level - 1]["star3"] = star3;
        stageRows[level - 1]["star2"] = star2;
        ServeTables();
    }
    // The slots keep their places within the row, so the layout for a bullet count shows in the
    // position of the first slot's parent.
    eng::Vec3 RowPosition(const UIManager& hud) const {
        return Live(hud.bulletOnList[0])->parent()->transform().localPosition();
    }
};

// The shared flags, the star count and the panel stack are filled with leftovers of an earlier
// level first, so the cleared values below can only come from the start itself.
TEST_F(UIManagerTest, StartSetsUpTheLevelFromItsStageRow) {
    Record().CurrentLevel = 7;
    Record().LevelToShow = 7;
    Record().BossId = 2;
    Record().TotalGoldCount = 1500;
    Record().TotalDiamondCount = 40;
    Shared().BulletOver = true;
    Shared().isVictory = true;
    Shared().GetStarCount = 2;
    Shared().isOpenStorePanel = true;
    PanelManager::Instance()->LastPanelType = ComPanelType::FailPanel;
    PanelManager::Instance()->open = true;
    SetStage(7, 4, 3, 2);
    UIManager& hud = LoadLevel("7", [](eng::Scene& scene) {
        auto terrain = std::make_unique<eng::GameObject>("Hill");
        terrain->SetTag("Terrain");
        scene.AddRoot(std::move(terrain));
        scene.AddRoot(std::make_unique<eng::GameObject>("Background"))->AddComponent<eng::SpriteRenderer>();
    });

    EXPECT_EQ(Shared()._currentBulletCount, 4);
    EXPECT_EQ(hud.totalCount, 4);
    EXPECT_EQ(hud.normalCount, 3);
    EXPECT_EQ(RowPosition(hud), (eng::Vec3{-450, -118, 0}));
    EXPECT_EQ(Slots(hud.bulletOnList), "1111000000");
    // Star marks cover the bullets above the three-star threshold: 4 bullets with star3 at 3 leave
    // one shot to spare, so one slot is marked.
    EXPECT_EQ(Slots(hud.bulletStarList), "1000000000");
    EXPECT_FALSE(Shared().BulletOver);
    EXPECT_FALSE(Shared().isVictory);
    EXPECT_EQ(Shared().GetStarCount, 0);
    EXPECT_EQ(hud.nowSeconds, 60);
    EXPECT_EQ(hud.nowSeconds2, 30);
    EXPECT_EQ(Live(hud.LevelText)->text, "LEVEL-7");
    EXPECT_EQ(Live(hud.TopCoinText)->text, "1.50K");
    EXPECT_EQ(Live(hud.TopDiamondText)->text, "40");
    EXPECT_NE(eng::Find("Hill")->GetComponent<TerrainManager>(), nullptr) << "the terrain is dressed";
    EXPECT_EQ(eng::Find("Background")->GetComponent<eng::SpriteRenderer>()->sprite.path(), "Background/Theme2");
    EXPECT_EQ(Sent("LogEnterLevelEvent", R"({"level":7})"), 1);
    // The stack starts empty, with no shop to come back to.
    EXPECT_EQ(PanelManager::Instance()->LastPanelType, ComPanelType::None);
    EXPECT_FALSE(PanelManager::Instance()->open);
    EXPECT_FALSE(Shared().isOpenStorePanel);
    EXPECT_EQ(&Hud(), &hud);
}

// Thresholds are inclusive: at least star3 bullets left gives three stars, at least star2 gives
// two, and anything lower gives one, even with no bullet left. With 5 bullets, star3 3 and star2
// 2, having 3 left earns three stars, 2 left two and 1 left one. Where both thresholds are 6, two
// stars cannot occur: 6 left gives three and 5 left gives one.
TEST_F(UIManagerTest, StarsComeFromTheBulletsLeftAgainstTheStageThresholds) {
    struct Case {
        int bullets, star3, star2, left, stars;
    } cases[] = {
        {5, 3, 2, 5, 3}, {5, 3, 2, 3, 3}, {5, 3, 2, 2, 2}, {5, 3, 2, 1, 1}, {5, 3, 2, 0, 1},
        {4, 4, 1, 4, 3}, {4, 4, 1, 1, 2}, {4, 4, 1, 0, 1}, {10, 6, 6, 5, 1}, {10, 6, 6, 6, 3},
    };
    for (const Case& c : cases) {
        SetStage(3, c.bullets, c.star3, c.star2);
        Record().CurrentLevel = 3;
        LoadLevel("3");
        // Set after the load, because the start puts the full count of the stage row here.
        Shared()._currentBulletCount = c.left;
        Hud().SetStarResult();
        EXPECT_EQ(Shared().GetStarCount, c.stars)
            << c.left << " left of " << c.bullets << ", star3 " << c.star3 << ", star2 " << c.star2;
    }
}

TEST_F(UIManagerTest, TheBulletRowMarksTheShotsThatStillKeepThreeStars) {
    SetStage(2, 5, 3, 2);
    Record().CurrentLevel = 2;
    UIManager& hud = LoadLevel("2");
    EXPECT_EQ(Slots(hud.bulletOnList), "1111100000");
    EXPECT_EQ(Slots(hud.bulletOffList), "1111100000");
    EXPECT_EQ(Slots(hud.bulletStarList), "1100000000");

    // The argument is the number of bullets left, not the number fired. With 5 in total, 4 left
    // empties slot 0 and 3 left empties slot 1, and the star marks on those two slots go with
    // them.
    hud.RefreshBullet(4);
    hud.RefreshBullet(3);
    EXPECT_EQ(Slots(hud.bulletOnList), "0011100000") << "spent from the first slot on";
    EXPECT_EQ(Slots(hud.bulletOffList), "1111100000") << "the empty slots stay";
    EXPECT_EQ(Slots(hud.bulletStarList), "0000000000");
}

TEST_F(UIManagerTest, WithoutAStageRowTheRowIsEmptyAndTheStarsStay) {
    // Right after level 100 the scenes "BossStart" and "NewChapteb" run with level 101.
    Record().CurrentLevel = 101;
    UIManager& hud = LoadLevel("BossStart");
    const eng::Vec3 before = RowPosition(hud);
    EXPECT_EQ(Shared()._currentBulletCount, 0);
    EXPECT_EQ(hud.totalCount, 0);
    EXPECT_EQ(hud.normalCount, 0);
    EXPECT_EQ(Slots(hud.bulletOnList), "0000000000");
    EXPECT_TRUE(First("LogEnterLevelEvent").empty()) << "no level-start event in the intro scenes";

    // Without a row there are no thresholds to compare with, so the star count must keep the value
    // it had instead of dropping to one.
    Shared().GetStarCount = 2;
    hud.SetStarResult();
    EXPECT_EQ(Shared().GetStarCount, 2);
    // The layout is looked up at the count minus one in a list of ten, so 0 and -1 would read
    // before its start and 11 and 1000 past its end. Such counts leave the row where it is.
    for (int index : {0, -1, 11, 1000}) hud.UpdateBulletPos(index);
    EXPECT_EQ(RowPosition(hud), before) << "only 1 to 10 slots have a layout";
    hud.UpdateBulletPos(10);
    EXPECT_EQ(RowPosition(hud), (eng::Vec3{-275, -118, 0}));
}

TEST_F(UIManagerTest, TheIntroScenesRunTheWholeStartOnABareHud) {
    // "BossStart" carries the HUD for its panel list only: no references, no stage row after level 100.
    Record().CurrentLevel = 101;
    Record().MuteBgm = false;
    eng::LogCapture log;
    LoadScene("BossStart", [](eng::Scene& scene) {
        auto go = std::make_unique<eng::GameObject>("UIManager");
        go->AddComponent<ComAudio>();
        go->AddComponent<UIManager>();
        scene.AddRoot(std::move(go));
    });
    // Calls recorded up to here are dropped, so the music found below was started by the first
    // frame.
    audio->ClearCalls();
    RunFrames(1);
    bool music = false;
    for (const auto& call : audio->Calls())
        music |= call.kind == eng::SilentAudioBackend::Call::Kind::Play && call.clip == "StageBGM" && call.loop;
    EXPECT_TRUE(music) << "the stage music starts as in every level";
    // The missing references are reported in a single line. The same count after the frames and
    // calls below shows that later use of the empty references adds no further lines.
    EXPECT_EQ(log.Count("UIManager in \"BossStart\": no "), 1) << log.Text();
    EXPECT_EQ(Shared()._currentBulletCount, 0);
    // More than three seconds, so the banner's fade, due at 2.5 s, also comes up while its texts
    // and pictures are missing.
    RunFrames(200);
    Hud().ShowAdBtn(true);
    Hud().RefreshBullet(0);
    Hud().HideUIManagerBtn();
    EXPECT_EQ(log.Count("UIManager in"), 1);
}

// The result is a bar's fill and stays within 0 to 1: 3 of 12 gives 0.25, 30 of 12 is held at 1
// and -4 of 12 at 0. A whole of zero or less, or an infinite or NaN operand on either side, gives
// 0.
TEST_F(UIManagerTest, SafeRatioNeverHandsOnInfinityOrNaN) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double part, whole;
        float fill;
    } cases[] = {{3, 12, 0.25f}, {12, 12, 1}, {30, 12, 1}, {-4, 12, 0}, {5, 0, 0},
                 {5, -10, 0},    {inf, 1, 0}, {nan, 1, 0}, {1, nan, 0}, {1, inf, 0}};
    for (const Case& c : cases) EXPECT_EQ(SafeRatio(c.part, c.whole), c.fill) << c.part << " / " << c.whole;

    // A boss with no hit points in its table row shows an empty bar, not a NaN fill.
    chapterRows[4]["blood"] = 0;
    ServeTables();
    // The boss number indexes the chapter rows directly, unlike levels and stage rows, which are
    // one apart.
    Record().BossId = 4;
    Record().LastBossHp = 50;
    UIManager& hud = LoadLevel("Boss");
    EXPECT_EQ(Live(hud.BossHp)->fillAmount(), 0.0f);
    // The fill is worked out at the start and again on a hit, so both paths have to cope with the
    // zero.
    hud.RefreshBossHp();
    EXPECT_EQ(Live(hud.BossHp)->fillAmount(), 0.0f);
}

// The level number stays 12 throughout, so the scene name alone decides. The flag is raised before
// each load, which means the other scenes must actively clear it.
TEST_F(UIManagerTest, OnlyTheBossSceneCountsAsABossFight) {
    Record().CurrentLevel = 12;
    for (const char* scene : {"12", "NewChapteb", "BossStart", "Boss", "12"}) {
        Shared().isBossLevel = true;
        LoadLevel(scene);
        EXPECT_EQ(Shared().isBossLevel, std::string(scene) == "Boss") << scene;
    }
}

TEST_F(UIManagerTest, TheBannerMarksTheLevelsPlaceAmongItsTen) {
    const eng::Color green = eng::Color::Bytes(110, 238, 76), yellow = eng::Color::Bytes(255, 240, 0);
    const eng::Color plain = eng::Color::Bytes(90, 90, 90);
    for (int shown : {1, 7, 10, 20, 30, 31}) {
        Record().LevelToShow = shown;
        Record().CurrentLevel = 5;
        UIManager& hud = LoadLevel("5");
        // Place within the group of ten, from 0: level 1 gives 0, 7 gives 6, 10 and 20 give 9, and
        // 31 starts again at 0. Subtracting before the remainder keeps level 10 at the end of its
        // own group.
        const int here = (shown - 1) % 10;
        for (int p = 0; p < 10; ++p) {
            const eng::Color expected = p < here ? green : p == here ? yellow : plain;
            EXPECT_EQ(Live(hud.PointList[p])->color, expected) << "LevelToShow " << shown << ", point " << p;
        }
        // Only the tenth level of a group, place 9, opens the box.
        EXPECT_EQ(Shared().openBox, here == 9) << shown;
        EXPECT_TRUE(Shown(hud.LevelMessage));
    }
    // A stored level below any real one marks no point as done; `LevelToShow - 1` must not wrap.
    Record().LevelToShow = INT_MIN;
    UIManager& low = LoadLevel("5");
    for (int p = 0; p < 10; ++p) EXPECT_NE(Live(low.PointList[p])->color, green) << p;
    // The banner fades 2.5 s after the start, in 1 s.
    UIManager& hud = Hud();
    // 150 frames are exactly the 2.5 s wait, so the text is still nearly opaque. Another 70 make
    // about 3.67 s, past the end of the fade at 3.5 s.
    RunFrames(150);
    EXPECT_GT(Live(hud.LevelText)->color.a, 0.9f);
    RunFrames(70);
    EXPECT_EQ(Live(hud.LevelText)->color.a, 0.0f);
    EXPECT_EQ(Live(hud.LevelBg)->color.a, 0.0f);
    EXPECT_EQ(Live(hud.PointList[3])->color.a, 0.0f);
}

// The first press takes the guard, so the grenade and props presses right after it send no
// request, and the one video that plays belongs to the skip button.
TEST_F(UIManagerTest, TheFourVideoButtonsShareOneGuardAndGrantInTheFrameAfterTheClose) {
    Record().CurrentLevel = 4;
    Record().AdTaskCD = false;
    Record().WatchAdCount = 0;
    UIManager& hud = LoadLevel("4");
    Press(Hud().btn_Next);
    Press(Hud().btn_Grenade);
    Press(Hud().btn_Props);
    EXPECT_EQ(Sent("ClickAdButton", R"({"name":"ClickNextButton"})"), 1);
    EXPECT_EQ(First("ClickAdButton").size(), 1u) << "one request within the guard's second";
    EXPECT_TRUE(Overlay().IsModalActive());

    eng::Time::SetTimeScale(0);  // what the focus rule does while the video has the focus
    WatchVideo();
    EXPECT_FALSE(hud.clickNextBtn) << "nothing is granted by the notices themselves";
    // The grant has to arrive although game time stands still, and the same frame sets the time
    // scale back to 1.
    RunFrames(1);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_TRUE(hud.clickNextBtn);
    EXPECT_EQ(Count("PlayEndAni(true)"), 1);
    EXPECT_EQ(Sent("ShowAdVideoSuccess", R"({"name":"ClickNextButton"})"), 1);
    EXPECT_EQ(Sent("GetAdVideoReward", R"({"name":"ClickNextButton"})"), 1);
    // The watch count goes up because the daily ad task is still open here (AdTaskCD is false).
    EXPECT_EQ(Record().WatchAdCount, 1);
    EXPECT_FALSE(hud.video.clickAdBtn()) << "the HUD's grants clear the guard";
    // The skip flag overrides the bullet thresholds.
    hud.SetStarResult();
    EXPECT_EQ(Shared().GetStarCount, 3) << "a skipped level has three stars";
    RunFrames(3);
    EXPECT_EQ(Count("PlayEndAni(true)"), 1) << "granted once";
}

// Three ways to end without a reward: the video is closed early, no video is available, or the
// network is down. The last two have different messages.
TEST_F(UIManagerTest, AVideoClosedEarlyGrantsNothingAndARefusalShowsItsToast) {
    Record().CurrentLevel = 4;
    UIManager& hud = LoadLevel("4");
    SetVideo([](eng::VideoAdSettings& v) { v.closeEarly = true; });
    Press(Hud().btn_Grenade);
    eng::Time::SetTimeScale(0);
    // Time is frozen as during a video. The early close must still restore the time scale, or the
    // level would stay stopped.
    RunFrames(3);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Called("ShouLei"));
    EXPECT_TRUE(First("GetAdVideoReward").empty());
    EXPECT_TRUE(hud.video.clickAdBtn()) << "without a grant the guard runs out on its own";
    RunFrames(60);
    EXPECT_FALSE(hud.video.clickAdBtn());

    SetVideo([](eng::VideoAdSettings& v) { v.available = false; });
    Press(Hud().btn_Props);
    EXPECT_TRUE(Called("tips:ADs cooooling..."));
    // Waits out the guard's second, since a press within it would be ignored and the network
    // message would never show.
    RunFrames(70);
    network->SetReachable(false);
    Press(Hud().btn_Props);
    EXPECT_TRUE(Called("tips2:The network is not connected.\nPlease try again after networking."));
}

// The grant adds three and is capped at the ten slots of the row: 9 would become 12 and is held at
// 10, 10 stays, and 4 becomes 7.
TEST_F(UIManagerTest, ThreeMoreBulletsStopAtTen) {
    for (auto [bullets, after] : {std::pair{9, 10}, std::pair{10, 10}, std::pair{4, 7}}) {
        SetStage(6, bullets, 3, 2);
        Record().CurrentLevel = 6;
        UIManager& hud = LoadLevel("6");
        Press(Hud().btn_Props);
        WatchVideo();
        RunFrames(1);
        EXPECT_EQ(Shared()._currentBulletCount, after) << bullets;
        EXPECT_EQ(hud.totalCount, after);
        EXPECT_EQ(RowPosition(hud), hud.posList[after - 1]) << "laid out again";
        // The position of the first hidden slot equals the number of shown ones: 7 bullets put the
        // first zero at index 7. With ten shown there is no zero to find.
        EXPECT_EQ(Slots(hud.bulletOnList).find('0'), after == 10 ? std::string::npos : size_t(after));
    }
}

// Two videos are watched with different guns in hand, and only one of them leads to a handover.
// The reward event is sent both times, as the video was watched either way. No wait is needed
// between the rounds because a grant clears the guard.
TEST_F(UIManagerTest, TheGrenadeIsGivenUnlessItIsAlreadyInHand) {
    Record().CurrentLevel = 4;
    LoadLevel("4");
    for (int gun : {3, 15}) {
        Shared().CurrentGunId = gun;
        Press(Hud().btn_Grenade);
        WatchVideo();
        RunFrames(1);
    }
    EXPECT_EQ(Count("ShouLei"), 1);
    EXPECT_EQ(Sent("GetAdVideoReward", R"({"name":"ClickGrenadeButton"})"), 2);
}

// The run is timed from the grant. While it lasts the button asks for no second video, and at its
// end the gun goes back, fire is closed and the button works again.
TEST_F(UIManagerTest, TheGatlingRunsThirtySecondsThenGivesTheGunBack) {
    Record().CurrentLevel = 4;
    Record().AdTaskCD = true;
    Record().WatchAdCount = 2;
    UIManager& hud = LoadLevel("4");
    Press(Hud().btn_Galting);
    WatchVideo();
    RunFrames(1);
    EXPECT_EQ(Count("Gatling"), 1);
    EXPECT_EQ(Sent("GetAdVideoReward", R"({"name":"ClickGalting"})"), 1);
    EXPECT_EQ(Record().WatchAdCount, 2) << "the daily ad task is done";
    EXPECT_FALSE(hud.canClickAdBtn);
    EXPECT_TRUE(Live(hud.EndlessIcon)->gameObject().activeSelf());
    EXPECT_TRUE(Live(hud.GatlingCircle)->gameObject().parent()->activeSelf());

    RunFrames(70);  // past the guard's second
    Press(Hud().btn_Galting);
    EXPECT_EQ(First("ClickAdButton").size(), 1u) << "while a gatling runs the press only starts the guard";
    EXPECT_FALSE(Overlay().IsModalActive());
    EXPECT_TRUE(hud.video.clickAdBtn());

    // With the 70 frames above this makes 1750, about 29.2 s, so the gatling is still running. The
    // 130 frames further down bring it to about 31.3 s, past the thirty.
    RunFrames(60 * 28);
    EXPECT_FALSE(Called("BuQiang"));
    EXPECT_EQ(Live(hud.GaltingTimeText)->text.substr(0, 6), "00:00:");
    // Opened by hand so that the closed fire below is the doing of the gatling's end.
    LevelManager().canFire = true;
    RunFrames(60 * 2 + 10);
    EXPECT_EQ(Count("BuQiang"), 1);
    EXPECT_FALSE(LevelManager().canFire);
    EXPECT_TRUE(hud.over1);
    EXPECT_TRUE(hud.canClickAdBtn);
    EXPECT_FALSE(Live(hud.EndlessIcon)->gameObject().activeSelf());
    EXPECT_FALSE(Live(hud.GatlingCircle)->gameObject().parent()->activeSelf());
    EXPECT_EQ(Live(hud.GatlingCircle)->fillAmount(), 1.0f);
    // The end must run once, not again in each later frame.
    RunFrames(120);
    EXPECT_EQ(Count("BuQiang"), 1);
}

// ClickUseGalting carries the win into the next scene. The start uses it up in the boss fight and
// drops it in any other level, so a gatling cannot be saved for later.
TEST_F(UIManagerTest, AGatlingWonOnTheBossScreensRunsFromTheStartUncounted) {
    Record().WatchAdCount = 0;
    Record().AdTaskCD = false;
    Shared().ClickUseGalting = true;
    UIManager& hud = LoadLevel("Boss");
    EXPECT_TRUE(Shown(hud.btn_Galting));
    EXPECT_FALSE(hud.canClickAdBtn);
    EXPECT_FALSE(Called("Gatling")) << "the stored gatling is in hand already";
    EXPECT_TRUE(First("GetAdVideoReward").empty());
    EXPECT_EQ(Record().WatchAdCount, 0);
    EXPECT_FALSE(Shared().ClickUseGalting);

    Shared().ClickUseGalting = true;
    LoadLevel("8");
    EXPECT_FALSE(Shared().ClickUseGalting) << "cleared outside the boss fight";
    EXPECT_TRUE(Hud().canClickAdBtn);
}

// Up to chapter 4 the rocket empties the bar, in chapters 5 to 9 it takes half of the remaining
// points, and from 10 on a third. The damage is cut to a whole number before it is subtracted: 91
// loses 45 and keeps 46, 100 loses 33 and keeps 67, and 2 loses nothing because a third of it is
// cut to 0.
TEST_F(UIManagerTest, TheRocketsDamageFollowsTheChapter) {
    struct Case {
        int bossId, hp, after;
    } cases[] = {{2, 90, 0}, {4, 7, 0}, {5, 90, 45}, {9, 91, 46}, {10, 90, 60}, {11, 100, 67}, {11, 2, 2}};
    for (const Case& c : cases) {
        Record().BossId = c.bossId;
        Record().CurrentGunId = 13;
        // A stored value above zero is taken up as the boss's current points when the scene
        // starts, which is how each case gets its starting value.
        Record().LastBossHp = c.hp;
        UIManager& hud = LoadLevel("Boss");
        hud.RefreshBossHp();
        EXPECT_EQ(Record().CurrentBossHp, c.after) << "chapter " << c.bossId << " from " << c.hp;
        EXPECT_EQ(Record().LastBossHp, c.after) << "every hit is stored at once";
        const float blood = static_cast<float>(chapterRows[c.bossId]["blood"].get<int>());
        EXPECT_FLOAT_EQ(Live(hud.BossHp)->fillAmount(), c.after / blood);
    }
}

TEST_F(UIManagerTest, AnEmptyBarPushesTheChapterPassedScreenOnceTwoSecondsLater) {
    const int attack = ItemManager::Instance()->RowById(1)->attack;
    // With an attack of zero the hits below would change nothing and could not empty the bar.
    ASSERT_GT(attack, 0);
    Record().BossId = 0;
    Record().CurrentGunId = 1;
    // Zero stored points mean that no fight is under way, so the boss starts with the full blood
    // of its chapter row.
    Record().LastBossHp = 0;
    UIManager& hud = LoadLevel("Boss");
    EXPECT_EQ(Record().CurrentBossHp, 100) << "a fresh fight starts at the chapter's blood";
    EXPECT_EQ(Shared().BossHp, 100);
    EXPECT_EQ(Live(hud.BossHp)->fillAmount(), 1.0f);
    hud.RefreshBossHp();
    EXPECT_EQ(Record().CurrentBossHp, 100 - attack);
    // One point left, so the next hit empties the bar. The second hit lands on an empty bar and
    // must not schedule another screen.
    Record().CurrentBossHp = 1;
    hud.RefreshBossHp();
    hud.RefreshBossHp();
    EXPECT_EQ(Live(hud.BossHp)->fillAmount(), 0.0f);
    // 115 frames are about 1.92 s and the next ten reach 2.08 s, which brackets the two-second
    // delay.
    RunFrames(115);
    EXPECT_FALSE(Called("PushPanel:PassChapterPanel"));
    RunFrames(10);
    EXPECT_EQ(Count("PushPanel:PassChapterPanel"), 1);
    RunFrames(200);
    EXPECT_EQ(Count("PushPanel:PassChapterPanel"), 1);
}

TEST_F(UIManagerTest, TheBossTimerCountsDownAndTimeUpLetsTheBossEscape) {
    Record().BossId = 1;
    Record().LastBossHp = 40;
    UIManager& hud = LoadLevel("Boss");
    // A marker text: as long as it stands, the countdown has not written to the label. It is still
    // there after exactly one second and replaced shortly after.
    Live(hud.BossTimeText)->text = "scene";
    EXPECT_EQ(Record().CurrentBossHp, 40) << "the boss resumes damaged";
    EXPECT_TRUE(Shared().isBossLevel);
    RunFrames(60);  // 1.0 s
    EXPECT_EQ(Live(hud.BossTimeText)->text, "scene");
    RunFrames(8);
    EXPECT_EQ(Live(hud.BossTimeText)->text, "00:00:59");
    // 60, 8 and 3530 frames make 3598 of the 3600 in a minute, the last moment before time runs
    // out.
    RunFrames(3530);  // 59.97 s
    EXPECT_EQ(hud.nowSeconds, 1);
    EXPECT_EQ(Live(hud.BossTimeText)->text, "00:00:01");
    EXPECT_FALSE(hud.over);
    LevelManager().canFire = true;
    RunFrames(10);
    EXPECT_TRUE(hud.over);
    EXPECT_FALSE(LevelManager().canFire);
    EXPECT_EQ(Count("BossEscape"), 1);
    EXPECT_EQ(Count("PlayEndAni(false)"), 1);
    RunFrames(120);
    EXPECT_EQ(Count("BossEscape"), 1);

    // The other two endings of the time.
    bossPresent = false;
    // The escape above is in the call list, so it is emptied before the next ending is checked for
    // calls that must not happen.
    calls.clear();
    Record().LastBossHp = 40;
    {
        eng::LogCapture log;
        // An object that carries the Boss tag but no boss component: the lookup by tag succeeds
        // and the component is missing, which is logged with the object's name.
        UIManager& noBoss = LoadLevel("Boss", [](eng::Scene& scene) {
            scene.AddRoot(std::make_unique<eng::GameObject>("BossArt"))->SetTag("Boss");
        });
        // Jumps to the end of the countdown instead of running a whole minute.
        noBoss.nowSeconds = 0;
        RunFrames(10);
        EXPECT_FALSE(Called("PlayEndAni(false)")) << "no boss component, nothing escapes";
        EXPECT_TRUE(log.Contains("UIManager: 'BossArt' has no Boss")) << log.Text();
    }
    bossPresent = true;

    calls.clear();
    UIManager& shot = LoadLevel("Boss");
    // Set after the load because the start clears it. The time-up method is then called directly,
    // and with the bullets gone it closes fire but leaves the outcome alone.
    Shared().BulletOver = true;
    LevelManager().canFire = true;
    shot.DaoJiShiJieShu();
    EXPECT_FALSE(LevelManager().canFire);
    EXPECT_FALSE(Called("BossEscape")) << "the last bullet decides";

    calls.clear();
    UIManager& killed = LoadLevel("Boss");
    // Also set after the load, which would otherwise refill the points. At zero the time-up method
    // pushes the passed screen at once, without the delay that follows a last hit.
    Record().CurrentBossHp = 0;
    killed.DaoJiShiJieShu();
    EXPECT_TRUE(Called("PushPanel:PassChapterPanel")) << "a killed boss at time up";
}

TEST_F(UIManagerTest, TheBossBackImagePopsInAndTheEscapedScreenFollows) {
    UIManager& hud = LoadLevel("Boss");
    // Starts from nothing, so the 0.8 reached within ten frames is the work of the pop-in.
    Live(hud.BossBackImage)->transform().SetLocalScale({0, 0, 0});
    hud.ShowBossBack();
    RunFrames(10);
    EXPECT_FLOAT_EQ(Live(hud.BossBackImage)->transform().localScale().x, 0.8f);
    EXPECT_FALSE(Called("PushPanel:BossEscapedPanel"));
    RunFrames(55);
    EXPECT_EQ(Count("PushPanel:BossEscapedPanel"), 1);
}

TEST_F(UIManagerTest, ButtonsActOnThePressAndHideAtTheEnd) {
    Record().CurrentLevel = 9;
    UIManager& hud = LoadLevel("9");
    Press(Hud().btn_Return);
    Press(Hud().btn_Retry);
    Press(Hud().btn_Box);
    Press(Hud().btn_AddCoin);
    // Counted from the first push to the end of the list, which gives exactly four calls for four
    // presses. A missing first push would give 0.
    EXPECT_EQ(calls.end() - std::find(calls.begin(), calls.end(), "PushPanel:ReturnPanel"), 4);
    EXPECT_TRUE(Called("PushPanel:RetryPanel"));
    EXPECT_TRUE(Called("PushPanel:BoxPanel"));
    EXPECT_FALSE(Shown(hud.BoxRedPoint));
    EXPECT_TRUE(Called("PushPanel:StorePanel"));

    hud.ShowAdBtn(false);
    EXPECT_FALSE(Shown(hud.btn_Grenade));
    EXPECT_FALSE(Live(hud.btn_Next)->parent()->activeSelf());
    hud.ShowAdBtn(true);
    EXPECT_TRUE(Shown(hud.btn_Props));
    EXPECT_TRUE(Live(hud.btn_Next)->parent()->activeSelf());

    // The broadcast hides the seven buttons but not the backdrop. The top counters have their own
    // pair of events, checked below.
    ComEventCenter::Broadcast(ComEventTypeEnum::HideUIManagerBtn);
    EXPECT_TRUE(Shown(hud.Bg));
    for (auto* b : {&hud.btn_Return, &hud.btn_Retry, &hud.btn_Box, &hud.btn_Grenade, &hud.btn_Props,
                    &hud.btn_Galting, &hud.btn_Next})
        EXPECT_FALSE(Shown(*b));

    ComEventCenter::Broadcast(ComEventTypeEnum::HideTopMessage);
    EXPECT_FALSE(Live(hud.TopCoinText)->gameObject().parent()->activeSelf());
    ComEventCenter::Broadcast(ComEventTypeEnum::ShowTopMessage);
    EXPECT_TRUE(Live(hud.TopDiamondText)->gameObject().parent()->activeSelf());
}

TEST_F(UIManagerTest, TheCoinCounterCountsUpToTheBalanceWhenACoinLands) {
    Record().CurrentLevel = 9;
    Record().TotalGoldCount = 900;
    UIManager& hud = LoadLevel("9");
    // The count runs from the last shown value to the stored balance, here 900 to 2400. Six frames
    // in, the text must be neither end, and when the count is done the last shown value has caught
    // up, ready for the next coin.
    Shared().LastCoinCount = 900;
    Record().TotalGoldCount = 2400;
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshCoins);
    RunFrames(6);
    const std::string midway = Live(hud.TopCoinText)->text;
    EXPECT_NE(midway, "900");
    EXPECT_NE(midway, "2.40K");
    RunFrames(20);
    EXPECT_EQ(Live(hud.TopCoinText)->text, "2.40K");
    EXPECT_EQ(Shared().LastCoinCount, 2400);
    EXPECT_FLOAT_EQ(Live(hud.TopCoinText)->gameObject().transform().localScale().x, 1.0f) << "pulsed and back";
}

// A false FirstGame in the record means that the first game is still to come, and it turns true
// once the Get button appears. The item tables are emptied so that their later sizes prove that
// each item got an entry.
TEST_F(UIManagerTest, TheFirstGameShowsTheGetButtonAndGivesEveryItemItsFirstLevel) {
    Record().FirstGame = false;
    Record().CurrentLevel = 1;
    Record().HeroLevelDic.clear();
    Record().GunSkinDic.clear();
    UIManager& hud = LoadLevel("1");
    EXPECT_TRUE(Shown(hud.FirstGameMask));
    // 88 frames are about 1.47 s and three more pass 1.5 s, so the button appears at one and a
    // half seconds.
    RunFrames(88);
    EXPECT_FALSE(Shown(hud.btn_Get));
    RunFrames(3);
    EXPECT_TRUE(Shown(hud.btn_Get));
    EXPECT_TRUE(Record().FirstGame) << "stored as set at once";
    EXPECT_EQ(Sent("ShowGetButton"), 1);
    EXPECT_EQ(Named("analytics-first.jsonl", "activate_app").size(), 2u) << "the start-up's and the first game's";
    EXPECT_EQ(Record().EndActiveDay, clock.Now().AddDays(3));
    EXPECT_EQ(static_cast<int>(Record().HeroLevelDic.size()), HeroItemManager::Instance()->Count());
    EXPECT_EQ(Record().GetHeroLevel(0), 1);
    EXPECT_EQ(static_cast<int>(Record().GunSkinDic.size()), ItemManager::Instance()->Count());

    EXPECT_FALSE(LevelManager().canFire) << "fire waits for the tutorial's button";
    // This button acts when the finger lifts, and only then are fire opened and the mask and guide
    // hidden.
    Release(Hud().btn_Get);
    EXPECT_TRUE(LevelManager().canFire);
    EXPECT_FALSE(Shown(hud.FirstGameMask));
    EXPECT_FALSE(Shown(hud.UIGirdObj));
    EXPECT_EQ(Named("analytics-first.jsonl", "complete_tutorial").size(), 1u);
    EXPECT_EQ(Sent("ClickGetButton"), 1);

    // Level 1 again: the tutorial is done, its mask and guide are hidden from the start.
    calls.clear();
    UIManager& again = LoadLevel("1");
    EXPECT_FALSE(Shown(again.FirstGameMask));
    RunFrames(120);
    EXPECT_FALSE(Shown(again.btn_Get));
    // Level 21 shows the button on every visit, without the first-game grants.
    Record().CurrentLevel = 21;
    UIManager& l21 = LoadLevel("21");
    RunFrames(100);
    EXPECT_TRUE(Shown(l21.btn_Get));
    // The count covers all three loads of this test, so neither the second visit to level 1 nor
    // level 21 sent the event again.
    EXPECT_EQ(Sent("ShowGetButton"), 1) << "the first-game grants come once";
}

TEST_F(UIManagerTest, TimeTextAndShake) {
    EXPECT_EQ(UIManager::ConverToTimeStr(59), "00:00:59");
    // 30 hours, 1 minute and 1 second: the hours run on past 24 instead of wrapping into days.
    EXPECT_EQ(UIManager::ConverToTimeStr(3600 * 30 + 61), "30:01:01");
    EXPECT_EQ(UIManager::ConverToTimeStr(0), "00:00:00");
    UIManager& hud = LoadLevel("5");
    // The setting stores the mute, so the answer is its opposite.
    Record().MuteVibrate = true;
    EXPECT_FALSE(hud.GetShake());
    Record().MuteVibrate = false;
    EXPECT_TRUE(hud.GetShake());
}

} // namespace
