// Level 1 as a new player plays it, in the real executable: the tutorial's Get button, one aimed shot,
// the victory screen's Collect, and the game going on to level 2 with the reward stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameRun.h"
#include "game/foundation/SaveDataCom.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Screen pixels from the bottom-left of the 720 x 1280 headless screen.
constexpr const char* FirstLevelScript = R"(# the tutorial: let go of the Get button
250 down 368 232
270 up
# drag onto the enemy and let go
320 down 594 272
350 up
# the victory screen's Collect, once its lower block has come in
900 down 400 240
905 up
)";

TEST(FirstLevel, AFreshSaveWinsLevelOneCollectsAndGoesOnToLevelTwo) {
    testsupport::TempDir data;
    const fs::path script = data.path() / "level1.txt";
    std::ofstream(script) << FirstLevelScript;
    ASSERT_EQ(gamerun::RunGame("--scene 1 --frames 1150 --script '" + script.string() + "' --data-dir '" +
                               data.str() + "'"),
              0);

    const std::string events = gamerun::ReadAll(data.path() / "analytics-first.jsonl");
    EXPECT_NE(events.find(R"("name":"LevelVictory","params":{"level":1,"star":3})"), std::string::npos)
        << "one bullet of four wins with three stars\n" << events;
    EXPECT_NE(events.find(R"("name":"LogEnterLevelEvent","params":{"level":2})"), std::string::npos)
        << "the continue rule loads level 2\n" << events;
    EXPECT_NE(events.find(R"("name":"Loading")"), std::string::npos) << "a first run's loader reports\n" << events;
    const std::string standard = gamerun::ReadAll(data.path() / "analytics-standard.jsonl");
    // The panel stack's change to level 2 reports the level that starts.
    EXPECT_NE(standard.find(R"("name":"level_start","params":{"level_index":2})"), std::string::npos) << standard;

    auto saved = gamerun::Decode(data.path() / "ComData" / "ComSave");
    ASSERT_TRUE(saved.record) << saved.detail;
    const SaveDataCom& r = *saved.record;
    const SaveDataCom fresh = SaveDataCom::GetDefaultSaveData();
    EXPECT_EQ(r.CurrentLevel, 2);
    EXPECT_EQ(r.LevelToShow, fresh.LevelToShow + 1);
    // Level 1's stage row pays 100 coins and 2 diamonds; the stars count towards the chapter.
    EXPECT_EQ(r.TotalGoldCount, fresh.TotalGoldCount + 100);
    EXPECT_EQ(r.TotalDiamondCount, fresh.TotalDiamondCount + 2);
    EXPECT_EQ(r.GetTotalStarCount, fresh.GetTotalStarCount + 3);
    EXPECT_TRUE(r.FirstGame) << "the tutorial is done";
}

} // namespace
