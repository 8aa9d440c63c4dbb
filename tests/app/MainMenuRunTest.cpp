// A returning player in the real executable: the loader goes on to the main menu, and its Play
// button starts the stored level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameRun.h"
#include "engine/core/Settings.h"
#include "engine/core/SystemClock.h"
#include "game/foundation/SaveCodec.h"
#include "game/foundation/SaveDataCom.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Screen pixels from the bottom-left of the 720 x 1280 headless screen.
constexpr const char* PlayOnTheMenu = "300 down 360 110\n302 up\n";

// A data folder whose save stands at `level` (the first level's tutorial is behind).
void WriteReturningSave(const testsupport::TempDir& data, int level = 3) {
    SaveDataCom record = SaveDataCom::GetDefaultSaveData();
    // Here true means the first game is over, so level 1 starts without the tutorial step that a
    // fresh record goes through.
    record.FirstGame = true;
    record.CurrentLevel = level;
    record.LevelToShow = level;
    // Two stars for each level already won: 4 at level 3, and 0 at level 1, where nothing has been
    // won yet.
    record.GetTotalStarCount = 2 * (level - 1);
    // The login reward's hero granted already: no offer opens over the menu.
    record.SignLoginRewardDay = 4;
    // An ofstream creates the file but not its parent folder, so the folder has to exist first.
    fs::create_directories(data.path() / "ComData");
    const eng::Settings settings = eng::Settings::Load();
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // whole record is on disk before a test launches the game.
    std::ofstream(data.path() / "ComData" / "ComSave", std::ios::binary)
        << SaveCodec::Encode(record, settings.SaveKey(), eng::SystemClock::Instance());
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    // The search resumes one character after each hit, so overlapping matches would count too; the
    // long event strings passed here cannot overlap themselves.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(MainMenuRun, AReturningPlayerStartsOnTheMenuAndPlayStartsTheStoredLevel) {
    testsupport::TempDir data;
    WriteReturningSave(data);
    const fs::path script = data.path() / "play.txt";
    std::ofstream(script) << PlayOnTheMenu;

    ASSERT_EQ(gamerun::RunGame("--frames 420 --script '" + script.string() + "' --data-dir '" + data.str() + "'"), 0);

    const std::string standard = gamerun::ReadAll(data.path() / "analytics-standard.jsonl");
    // The closing brace is part of the text searched for, so level 3 cannot be mistaken for 30 or
    // 31.
    EXPECT_NE(standard.find(R"("name":"level_start","params":{"level_index":3})"), std::string::npos)
        << "Play asks the panel stack for the stored level\n" << standard;
    const std::string events = gamerun::ReadAll(data.path() / "analytics-first.jsonl");
    EXPECT_NE(events.find(R"("name":"LogEnterLevelEvent","params":{"level":3})"), std::string::npos)
        << "level 3 starts\n" << events;
    // A stored game past level 1 must go to the menu; this event belongs to the path a fresh save
    // takes.
    EXPECT_EQ(events.find(R"("name":"EnterNewChapteb")"), std::string::npos) << "not the chapter intro\n" << events;

    auto saved = gamerun::Decode(data.path() / "ComData" / "ComSave");
    ASSERT_TRUE(saved.record) << saved.detail;
    // The list is optional in the record, so its presence is asserted before the next line
    // dereferences it.
    ASSERT_TRUE(saved.record->UnLockGunIdList) << "the menu seeded the owned guns on its first visit";
    EXPECT_EQ(*saved.record->UnLockGunIdList, (std::vector<int>{1, 13}));
    // Starting a level is not winning it: the stored level stays where the save put it.
    EXPECT_EQ(saved.record->CurrentLevel, 3);
}

TEST(MainMenuRun, TheLeaveConfirmationsYesReturnsToTheMenuWherePlayStartsTheLevelAgain) {
    testsupport::TempDir data;
    WriteReturningSave(data);
    const fs::path script = data.path() / "leave.txt";
    // Each tap waits for the screen before it: Play at 300, the return button at 450, YES at 500,
    // Play again at 700. The run of 820 frames leaves 118 after the last release for the level to
    // load and report its start.
    std::ofstream(script) << PlayOnTheMenu
                          << "# the HUD's return button, then the confirmation's YES\n"
                             "450 down 58 1216\n452 up\n500 down 477 540\n503 up\n"
                             "# Play on the menu again\n"
                             "700 down 360 110\n702 up\n";

    ASSERT_EQ(gamerun::RunGame("--frames 820 --script '" + script.string() + "' --data-dir '" + data.str() + "'"), 0);

    const std::string events = gamerun::ReadAll(data.path() / "analytics-first.jsonl");
    // Exactly two: a count of 1 would mean that YES or the second Play had no effect.
    EXPECT_EQ(Count(events, R"("name":"LogEnterLevelEvent","params":{"level":3})"), 2)
        << "level 3, left for the menu, and level 3 again\n" << events;
}

TEST(MainMenuRun, MenuOnTheLossScreenReturnsToTheMenuWherePlayStartsTheLevelAgain) {
    testsupport::TempDir data;
    WriteReturningSave(data, 1);
    const fs::path script = data.path() / "lose.txt";
    // Level 1's four bullets into the sky, the loss screen's MENU, then Play on the menu.
    std::ofstream(script) << "200 down 330 950\n230 up\n300 down 330 950\n330 up\n"
                             "400 down 330 950\n430 up\n500 down 330 950\n530 up\n"
                             "900 down 233 397\n903 up\n"
                          << "1100 down 360 110\n1102 up\n";

    // Naming the scene goes straight into level 1, so the script needs no Play tap before the
    // shots and the only menu visit is the one after the loss.
    ASSERT_EQ(gamerun::RunGame("--scene 1 --frames 1250 --script '" + script.string() + "' --data-dir '" + data.str() +
                               "'"),
              0);

    const std::string events = gamerun::ReadAll(data.path() / "analytics-first.jsonl");
    const auto lost = events.find(R"("name":"LevelFail","params":{"level":1})");
    ASSERT_NE(lost, std::string::npos) << events;
    // The search starts at the loss, because the run's first entry into level 1 logs the same text
    // earlier and would otherwise satisfy the check.
    EXPECT_NE(events.find(R"("name":"LogEnterLevelEvent","params":{"level":1})", lost), std::string::npos)
        << "after the loss, the menu and level 1 again\n" << events;
}

} // namespace
