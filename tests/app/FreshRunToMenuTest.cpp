// A new player's first session in the real executable, from no save at all: the loader, the chapter
// intro's Open, the tutorial's GOT IT!, levels 1 to 5 won with the level checker's shots and their
// victories collected, the fifth win's return to the menu, the rocket launcher chosen in the gun
// list, and Play. Five three-star wins gather chapter 1's fifteen stars, so Play opens the boss
// introduction; FIGHT starts the fight, where one rocket beats the boss — a blow the first gun
// never deals — so the fight's hero holds the gun chosen on the menu. The chapter-passed screen's
// Get and the next chapter's Open then start level 6 with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRun.h"
#include "game/foundation/SaveDataCom.h"
#include "support/TempDir.h"
#include "tools/levelcheck/CheckPool.h"

namespace {

constexpr int FirstLevel = 1;
constexpr int LastLevel = 5; // the fifth continue of the run goes to the menu
constexpr int RocketLauncher = 13;

// Screen pixels from the bottom-left of the 720 x 1280 headless screen.
constexpr const char* ChapterOpen = "360 200";
constexpr const char* TutorialGotIt = "368 232";
constexpr const char* VictoryCollect = "400 240";
constexpr const char* LoginOfferClose = "615 998";
constexpr const char* MenuGuns = "65 640";
constexpr const char* RocketCellUse = "312 630"; // the second cell: the owned guns 1 and 13 lead the list
constexpr const char* GunListClose = "647 1180";
constexpr const char* MenuPlay = "360 110";
constexpr const char* BossFight = "200 253";
constexpr const char* ChapterPassedGet = "360 180";
// Below the hero's ledge, where the first chapter's boss walks, and a pixel on for the drag.
constexpr const char* AtTheBoss = "420 240";
constexpr const char* AtTheBossDragged = "421 241";

// The frame the chapter intro stands by, and the frame level 1 has loaded by after its Open.
constexpr int IntroFrame = 320;
constexpr int FirstLevelFrame = 330;

std::string Point(const eng::Vec2& at) {
    return std::to_string(static_cast<int>(at.x)) + " " + std::to_string(static_cast<int>(at.y));
}

// The run as script lines, frames counted from the app's start.
class FreshRunScript {
public:
    void Tap(int frame, const char* point, int hold = 4) {
        Line(std::to_string(frame) + " down " + point);
        Line(std::to_string(frame + hold) + " up");
    }
    // One shot held until `release`, then the victory's Collect once its stars have counted; the
    // continue rule loads the next scene two seconds after the claim.
    void WinWith(const eng::Vec2& shot, int down, int release) {
        Line(std::to_string(down) + " down " + Point(shot));
        Line(std::to_string(release) + " move " + Point(shot));
        Line(std::to_string(release + 3) + " up");
        const int collect = release + 620;
        Tap(collect, VictoryCollect);
        m_next = collect + 160;
    }
    // A press dragged a pixel and let go: an aimed shot at a standing target.
    void Fire(int frame, const char* point, const char* dragged) {
        Line(std::to_string(frame) + " down " + point);
        Line(std::to_string(frame + 2) + " move " + dragged);
        Line(std::to_string(frame + 6) + " up");
    }
    /// The frame the scene after the last collected victory has loaded by.
    int next() const { return m_next; }
    const std::string& text() const { return m_text; }

private:
    void Line(const std::string& line) { m_text += line + "\n"; }
    std::string m_text;
    int m_next = 0;
};

struct RunResult {
    std::string events;
    SaveDataCom saved;
};

RunResult RunFresh(const std::string& script, int frames) {
    testsupport::TempDir data;
    data.Write("fresh.txt", script);
    EXPECT_EQ(gamerun::RunGame("--seed 1 --frames " + std::to_string(frames) + " --script '" +
                               (data.path() / "fresh.txt").string() + "' --data-dir '" + data.str() + "'"),
              0);
    RunResult result;
    result.events = gamerun::ReadAll(data.path() / "analytics-first.jsonl");
    auto saved = gamerun::Decode(data.path() / "ComData" / "ComSave");
    EXPECT_TRUE(saved.record) << saved.detail;
    if (saved.record) result.saved = *saved.record;
    return result;
}

std::string Entered(int level) { return R"("name":"LogEnterLevelEvent","params":{"level":)" + std::to_string(level) + "}"; }

TEST(FreshRunToMenu, AFreshPlayerWinsFiveLevelsReachesTheMenuAndTakesTheGunChosenThereIntoTheBossFightAndLevelSix) {
    std::vector<int> levels;
    for (int level = FirstLevel; level <= LastLevel; ++level) levels.push_back(level);
    levelcheck::SearchOptions options;
    options.assetDir = RICOCHET_ASSET_DIR;
    const std::vector<levelcheck::LevelReport> reports = levelcheck::CheckLevels(levels, options, 1);
    ASSERT_EQ(reports.size(), levels.size());
    for (const levelcheck::LevelReport& report : reports) {
        // The script gives each level one shot: the checker's single winning release.
        ASSERT_TRUE(report.won) << "no win for level " << report.level << " " << report.error;
        ASSERT_EQ(report.points.size(), 1u) << "level " << report.level;
    }

    FreshRunScript toTheMenu;
    toTheMenu.Tap(IntroFrame, ChapterOpen);
    // Level 1: the tutorial's GOT IT! once it shows, then the shot.
    toTheMenu.Tap(FirstLevelFrame + 120, TutorialGotIt);
    toTheMenu.WinWith(reports[0].points[0], FirstLevelFrame + 140, FirstLevelFrame + 205);
    for (size_t i = 1; i < reports.size(); ++i) {
        // The finger held from the hero's entrance until the gun is ready.
        const int start = toTheMenu.next();
        toTheMenu.WinWith(reports[i].points[0], start + 15, start + 205);
    }
    const int menu = toTheMenu.next();

    // First as far as the menu.
    const RunResult atMenu = RunFresh(toTheMenu.text(), menu + 40);
    for (int level = FirstLevel; level <= LastLevel; ++level) {
        EXPECT_NE(atMenu.events.find(Entered(level)), std::string::npos) << "level " << level << "\n" << atMenu.events;
        EXPECT_NE(atMenu.events.find(R"("name":"LevelVictory","params":{"level":)" + std::to_string(level) + R"(,"star":3})"),
                  std::string::npos)
            << "level " << level << "\n" << atMenu.events;
    }
    EXPECT_NE(atMenu.events.find(R"("name":"ClickOpen")"), std::string::npos) << atMenu.events;
    EXPECT_NE(atMenu.events.find(R"("name":"ClickGetButton")"), std::string::npos) << atMenu.events;
    EXPECT_EQ(atMenu.events.find(Entered(LastLevel + 1)), std::string::npos) << "level 5's win did not go on\n"
                                                                             << atMenu.events;
    EXPECT_EQ(atMenu.events.find(R"("name":"BossLevel")"), std::string::npos) << atMenu.events;
    EXPECT_EQ(atMenu.saved.CurrentLevel, LastLevel + 1);
    EXPECT_EQ(atMenu.saved.GetTotalStarCount, 15) << "chapter 1's stars are gathered";
    ASSERT_TRUE(atMenu.saved.UnLockGunIdList) << "the menu seeds the owned guns on its first visit";
    EXPECT_EQ(*atMenu.saved.UnLockGunIdList, (std::vector<int>{1, RocketLauncher}));
    EXPECT_EQ(atMenu.saved.CurrentGunId, 1);

    // Then the same run on: the login offer closed, the rocket launcher chosen, Play, FIGHT, and
    // the rocket at the boss (a second try, should the boss's attack hold the first back).
    FreshRunScript andOn = toTheMenu;
    andOn.Tap(menu + 45, LoginOfferClose);
    andOn.Tap(menu + 85, MenuGuns);
    andOn.Tap(menu + 145, RocketCellUse, 2);
    andOn.Tap(menu + 185, GunListClose, 2);
    andOn.Tap(menu + 225, MenuPlay, 2);
    andOn.Tap(menu + 345, BossFight, 2);
    for (int shot : {menu + 545, menu + 625}) andOn.Fire(shot, AtTheBoss, AtTheBossDragged);
    andOn.Tap(menu + 875, ChapterPassedGet, 2);
    andOn.Tap(menu + 1025, ChapterOpen, 1);
    const RunResult fight = RunFresh(andOn.text(), menu + 1225);

    const auto chosen = fight.events.find(R"("name":"ChangeGun","params":{"id":13})");
    ASSERT_NE(chosen, std::string::npos) << "the rocket launcher's cell was chosen\n" << fight.events;
    EXPECT_GT(chosen, fight.events.find(R"("name":"LevelVictory","params":{"level":5,"star":3})"));
    const auto beaten = fight.events.find(R"("name":"BossLevel","params":{"isvictory":1,)", chosen);
    ASSERT_NE(beaten, std::string::npos) << "the fight's hero fired the rocket\n" << fight.events;
    EXPECT_EQ(fight.events.find(Entered(LastLevel + 1)), fight.events.find(Entered(LastLevel + 1), beaten))
        << "the boss comes before level 6\n" << fight.events;
    EXPECT_NE(fight.events.find(Entered(LastLevel + 1), beaten), std::string::npos)
        << "the next chapter's Open starts level 6\n" << fight.events;
    // The quit's save, written inside level 6, holds the gun its hero took up.
    EXPECT_EQ(fight.saved.CurrentGunId, RocketLauncher);
    EXPECT_EQ(fight.saved.CurrentLevel, LastLevel + 1);
    EXPECT_EQ(fight.saved.BossId, 1) << "chapter 2's boss is next";
}

} // namespace
