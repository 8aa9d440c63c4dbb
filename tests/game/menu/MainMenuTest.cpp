// The shipped main menu loaded from its file: it dresses itself for the chapter, repairs the stored
// owned lists and gun, shows the top bar and the badges, sounds, and its buttons are wired: Play
// starts the level, the menu's own screens open, and the screens not built yet say so once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/core/Clock.h"
#include "engine/render/PathTerrain.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/PanelBase.h"
#include "game/foundation/PanelSource.h"
#include "game/foundation/ScenePart.h"
#include "game/foundation/ContinueRule.h"
#include "game/level/CreatShooter.h"

namespace {

using Call = eng::SilentAudioBackend::Call;

class MainMenuTest : public MenuFixture {
protected:
    bool Played(bool music, const std::string& clip) const {
        const auto& calls = audio->Calls();
        return std::any_of(calls.begin(), calls.end(), [&](const Call& c) {
            const bool onMusicVoice = c.slot == eng::AudioBackend::VoiceCount - 1;
            return c.kind == Call::Kind::Play && onMusicVoice == music && c.clip == clip;
        });
    }
    static std::string TextOf(const eng::Handle<eng::Text>& t) { return Live(t) ? Live(t)->text : "<none>"; }
    static bool Shown(const eng::Handle<eng::GameObject>& go) { return Live(go) && Live(go)->activeInHierarchy(); }
};

TEST_F(MainMenuTest, TheShippedMenuDressesItselfForTheChapterAndSounds) {
    Record().BossId = 4;  // the table's chapter 5: "Mesa", ground "Sand"
    Record().TotalGoldCount = 2500;
    Record().TotalDiamondCount = 85;
    Record().LevelToShow = 43;
    eng::LogCapture log;
    ComposeUIManager& menu = EnterMenu();
    // The login reward's screen is not built yet; nothing else is missing.
    EXPECT_EQ(log.Count("rror") - log.Count("\"LoginRewardPanel\""), 0) << log.Text();

    EXPECT_EQ(Live(menu.BackGround)->GetComponent<eng::SpriteRenderer>()->sprite.path(), "Background/Mesa");
    const eng::PathTerrain* ground = Live(menu.Terrain)->GetComponent<eng::PathTerrain>();
    EXPECT_EQ(ground->terrainMaterial, "TilemapMaterial/Terrain_Sand");
    EXPECT_EQ(ground->fillMaterials,
              (std::vector<std::string>{"TilemapMaterial/TileBgMaterial_Sand", "TilemapMaterial/TileMaterial_Sand"}));
    EXPECT_EQ(TextOf(menu.CoinText), "2.50K");
    EXPECT_EQ(TextOf(menu.DiamondText), "85");
    EXPECT_EQ(TextOf(menu.LevelText), "LEVEL-43");
    EXPECT_EQ(menu.proList.size(), 17u);

    // The scene's other parts: the hero with his gun, the panel templates, the fly targets.
    ASSERT_NE(CreatShooter::Instance(), nullptr);
    EXPECT_NE(Live(CreatShooter::Instance()->player), nullptr) << "the hero stands in the menu";
    EXPECT_EQ(FindInRunningScene<PanelSource>(), &menu);
    EXPECT_NE(menu.CoinIcon(), nullptr);
    EXPECT_NE(menu.DiamondIcon(), nullptr);

    ComAudio* sound = ComAudio::instance();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->gameObject().scene(), engine->Scenes().ActiveScene());
    EXPECT_TRUE(Played(true, "MenuBGM")) << "the menu's music";
    Press(menu.btn_Set);
    EXPECT_TRUE(Played(false, "MenuBtn")) << "a button's press";
}

TEST_F(MainMenuTest, PlayStartsTheStoredLevelAndTheMenuScreensOpenOrSayTheyAreNotBuilt) {
    Record().CurrentLevel = 3;
    ComposeUIManager& menu = EnterMenu();

    // The settings and a poster's detail are the menu's own screens.
    Press(menu.btn_Set, true);
    ASSERT_NE(Panels().GetPanelPeek(), nullptr);
    EXPECT_EQ(Panels().GetPanelPeek()->gameObject().name(), "SetPanel(Clone)");
    Panels().PopPanel(ComPanelType::None);

    // Every screen of the menu opens from its button: the shop (from its button and both add
    // buttons), the sign-in, the tasks, the boxes, the fragment shop, the capsule machine, and the
    // gun and hero lists (the hero's picture too).
    for (auto [button, name] : {std::pair{&menu.btn_Store, "StorePanel(Clone)"}, {&menu.btn_AddCoin, "StorePanel(Clone)"},
                                {&menu.btn_AddDiamond, "StorePanel(Clone)"}, {&menu.btn_Daily, "DailyPanel(Clone)"},
                                {&menu.btn_Task, "TaskPanel(Clone)"}, {&menu.btn_Box, "BoxPanel(Clone)"},
                                {&menu.btn_Fragment, "FragmentPanel(Clone)"}, {&menu.btn_Capsule, "CapsulePanel(Clone)"},
                                {&menu.btn_Gun, "GunPanel(Clone)"}, {&menu.btn_Tovik, "TovikPanel(Clone)"},
                                {&menu.btn_Hero, "TovikPanel(Clone)"}}) {
        Press(*button, true);
        ASSERT_NE(Panels().GetPanelPeek(), nullptr) << name;
        EXPECT_EQ(Panels().GetPanelPeek()->gameObject().name(), name);
        Panels().ClearAll();
    }
    // The shop is not asked for while it is open.
    Shared().isOpenStorePanel = true;
    Press(menu.btn_Store, true);
    EXPECT_EQ(Panels().GetPanelPeek(), nullptr);
    Shared().isOpenStorePanel = false;
    RunFrames(10);
    EXPECT_EQ(Live(menu.btn_Capsule)->transform().localScale(), (eng::Vec3{1, 1, 1})) << "pressed buttons grow back";

    Press(menu.btn_Play);
    EXPECT_TRUE(Played(false, "MenuBtnPlay"));
    RunFrames(20);  // 0.3 s
    EXPECT_EQ(Scene(), "3");
}

TEST_F(MainMenuTest, TheFifthContinueOfARunLandsOnTheShippedMenuWherePlayGoesOn) {
    Record().CurrentLevel = 6;
    LoadScene("5");
    Shared().InsertLevel = 4;
    ContinueRule::Run(ContinueRule::Victory);
    RunFrames(20);  // 0.3 s
    ASSERT_EQ(Scene(), "Main");
    ComposeUIManager* menu = ComposeUIManager::Instance();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Shared().InsertLevel, 0);
    Press(menu->btn_Play);
    RunFrames(20);
    EXPECT_EQ(Scene(), "6");
}

TEST_F(MainMenuTest, TheFirstVisitRepairsTheOwnedListsAndGivesBackTheGatling) {
    struct Case {
        const char* what;
        int gun, lastGun, sharedGun;
        bool lists;
        std::vector<int> guns;
        int gunAfter;
    } cases[] = {
        {"no lists: the chosen hero and gun, and the rocket", 4, 4, 4, false, {4, 13}, 4},
        {"a gatling left over is repaired before the list is seeded", 14, 14, 14, false, {1, 13}, 1},
        {"a gatling in the shared state only", 5, 5, 14, false, {1, 13}, 1},
        {"lists that exist are kept and get the rocket", 6, 6, 6, true, {2, 6, 13}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Record().HeroId = 3;
        Record().CurrentGunId = c.gun;
        Record().LastGunId = c.lastGun;
        Shared().CurrentGunId = c.sharedGun;
        Record().UnLockHeroIdList.reset();
        Record().UnLockGunIdList.reset();
        if (c.lists) {
            Record().UnLockHeroIdList = std::vector<int>{3, 5};
            Record().UnLockGunIdList = std::vector<int>{2, 6};
        }
        ComposeUIManager::RepairRecord(Record(), &Shared());
        ASSERT_TRUE(Record().UnLockGunIdList);
        EXPECT_EQ(*Record().UnLockGunIdList, c.guns);
        const std::vector<int> heroes = c.lists ? std::vector<int>{3, 5} : std::vector<int>{3};
        EXPECT_EQ(*Record().UnLockHeroIdList, heroes);
        EXPECT_EQ(Record().CurrentGunId, c.gunAfter);
    }

    // In the shipped scene the hero's start then holds the repaired gun, and the list's choice
    // follows it.
    Record().CurrentGunId = Record().LastGunId = 14;
    Record().UnLockGunIdList.reset();
    EnterMenu();
    EXPECT_EQ(Record().CurrentGunId, 1);
    EXPECT_EQ(Shared().SelectGunId, 1);
    EXPECT_EQ(Shared().CurrentGunId, 1);
    EXPECT_EQ(*Record().UnLockGunIdList, (std::vector<int>{1, 13}));
}

TEST_F(MainMenuTest, TheBadgesReadTheRecordAndTheDailyPointComesBackWithinHalfAMinute) {
    const eng::DateTime today = clock.Now();
    Record().GetNewSilverKey = true;
    Record().LastSignInDay = today;  // signed in today
    Record().LevelTaskCD = true;
    Record().NextLevelTaskTime = today.AddSeconds(-5);  // its cool-down is over
    Record().AdTaskCD = true;
    Record().NextAdTaskTime = today.AddHours(3);  // still cooling down
    ComposeUIManager& menu = EnterMenu();
    EXPECT_TRUE(Shown(menu.BoxRedPoint));
    EXPECT_FALSE(Shown(menu.DailyRedPoint));
    EXPECT_FALSE(Record().LevelTaskCD);
    EXPECT_TRUE(Record().AdTaskCD);

    Press(menu.btn_Box, true);
    EXPECT_FALSE(Shown(menu.BoxRedPoint)) << "the box button takes its point away";
    ComEventCenter::Broadcast(ComEventTypeEnum::SetGunRedPoint, true);
    EXPECT_TRUE(Shown(menu.GunRedPoint));
    Press(menu.btn_Gun, true);
    EXPECT_FALSE(Shown(menu.GunRedPoint));

    // Midnight passes while the menu is open; the game's time stands still for a while first.
    clock.Advance(15 * 3600.0);
    eng::Time::SetTimeScale(0);
    RunFrames(60 * 40);
    EXPECT_FALSE(Shown(menu.DailyRedPoint)) << "the check waits on game time";
    eng::Time::SetTimeScale(1);
    RunFrames(60 * 31);
    EXPECT_TRUE(Shown(menu.DailyRedPoint));
    EXPECT_TRUE(menu.isOpenRed);
}

TEST_F(MainMenuTest, AMenuSceneMissingItsPartsSaysSoOnceAndStillStarts) {
    eng::LogCapture log;
    LoadScene("Main", [](eng::Scene& scene) {
        auto go = std::make_unique<eng::GameObject>("Menu");
        go->AddComponent<ComposeUIManager>();
        scene.AddRoot(std::move(go));
    });
    RunFrames(2);
    EXPECT_EQ(log.Count("ComposeUIManager: 'Menu' has no btn_Set, btn_Box"), 1) << log.Text();
    EXPECT_TRUE(log.Contains("Terrain, PanelList; those parts are skipped")) << log.Text();
    EXPECT_TRUE(log.Contains("scene \"Main\" has no sound service (ComAudio)")) << log.Text();
    EXPECT_TRUE(ComposeUIManager::Instance()->proList.empty());
    EXPECT_TRUE(Record().UnLockGunIdList) << "the record is repaired all the same";
}

TEST_F(MainMenuTest, ATaskCoolDownIsClearedWhenItHasEndedOrEndsMoreThanADayAhead) {
    const eng::DateTime now = clock.Now();
    struct Case {
        double secondsAhead;
        bool kept;
    } cases[] = {{-5, false}, {0, false}, {0.5, false}, {1, true}, {86399, true}, {86400, false}, {4e11, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsAhead);
        Record().LevelTaskCD = Record().AdTaskCD = true;
        Record().NextLevelTaskTime = now.AddSeconds(c.secondsAhead);
        Record().NextAdTaskTime = eng::DateTime::Never;  // an ad task cooling down since "never"
        ComposeUIManager::ResetEndedTaskCoolDowns(Record());
        EXPECT_EQ(Record().LevelTaskCD, c.kept);
        EXPECT_FALSE(Record().AdTaskCD);
    }
    // A task that is not cooling down stays so.
    Record().LevelTaskCD = false;
    Record().NextLevelTaskTime = now.AddHours(2);
    ComposeUIManager::ResetEndedTaskCoolDowns(Record());
    EXPECT_FALSE(Record().LevelTaskCD);
}

TEST_F(MainMenuTest, AfterASpendTheTopBarShowsTheBalanceAndTheNextGrantCountsUpFromWhatWasShown) {
    Record().TotalGoldCount = 900;
    Shared().LastCoinCount = 900;
    ComposeUIManager& menu = EnterMenu();
    Record().TotalGoldCount = 400;
    ComEventCenter::Broadcast(ComEventTypeEnum::ReduceCurrency);
    EXPECT_EQ(TextOf(menu.CoinText), "400");

    Record().TotalGoldCount = 1400;
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshCoins);
    RunFrames(1);
    const int shown = std::stoi(TextOf(menu.CoinText));
    EXPECT_GE(shown, 900) << "from the amount shown before the spend";
    EXPECT_LT(shown, 1000);
    RunFrames(20);
    EXPECT_EQ(TextOf(menu.CoinText), "1.40K");
    EXPECT_EQ(Shared().LastCoinCount, 1400);
}

} // namespace
