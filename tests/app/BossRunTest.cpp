// The end of a chapter in the real executable: a save at the end of chapter 1 with its stars
// gathered starts on the menu, whose Play opens the boss introduction; FIGHT starts the fight,
// scripted shots beat the boss, the chapter-passed screen pays the chapter and its Get button
// opens the next chapter's intro. The reward and the next chapter are read back from the saved
// file.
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

// Screen pixels from the bottom-left of the 720 x 1280 headless screen, frames from the start.
constexpr const char* Script =
    "# Play on the menu: the boss is open\n"
    "300 down 360 110\n302 up\n"
    "# FIGHT on the boss introduction\n"
    "420 down 200 253\n422 up\n"
    "# the fight: the rocket at the boss's walk below the hero's ledge (a second try, should the\n"
    "# boss's attack hold the first back)\n"
    "620 down 420 240\n622 move 421 241\n626 up\n"
    "700 down 420 240\n702 move 421 241\n706 up\n"
    "# Get on the chapter-passed screen\n"
    "950 down 360 180\n952 up\n"
    "# Open on the next chapter's intro starts the level to come\n"
    "1100 down 360 200\n1101 up\n";

// A data folder whose save stands right after level 10, chapter 1's stars gathered.
void WriteEndOfChapterSave(const testsupport::TempDir& data, SaveDataCom& record) {
    record = SaveDataCom::GetDefaultSaveData();
    record.FirstGame = true;
    record.CurrentLevel = 11;
    record.LevelToShow = 11;
    record.BossId = 0;
    record.GetTotalStarCount = 20;
    record.TotalGoldCount = 500;
    // The rocket, kept from a lost level: one hit beats a first-chapter boss.
    record.CurrentGunId = 13;
    // The login reward's hero granted already: no offer opens over the menu.
    record.SignLoginRewardDay = 4;
    fs::create_directories(data.path() / "ComData");
    const eng::Settings settings = eng::Settings::Load();
    std::ofstream(data.path() / "ComData" / "ComSave", std::ios::binary)
        << SaveCodec::Encode(record, settings.SaveKey(), eng::SystemClock::Instance());
}

TEST(BossRun, TheChaptersBossIsIntroducedBeatenAndTheNextChapterOpens) {
    testsupport::TempDir data;
    SaveDataCom before;
    WriteEndOfChapterSave(data, before);
    const fs::path script = data.path() / "boss.txt";
    std::ofstream(script) << Script;

    ASSERT_EQ(gamerun::RunGame("--seed 5 --frames 1250 --script '" + script.string() + "' --data-dir '" + data.str() + "'"), 0);

    const std::string events = gamerun::ReadAll(data.path() / "analytics-first.jsonl");
    EXPECT_NE(events.find(R"("name":"BossLevel","params":{"isvictory":1,)"), std::string::npos)
        << "the chapter-passed screen opened\n" << events;
    EXPECT_EQ(events.find(R"("isvictory":0)"), std::string::npos) << "the boss did not escape\n" << events;
    const auto won = events.find(R"("name":"BossLevel")");
    EXPECT_NE(events.find(R"("name":"LogEnterLevelEvent","params":{"level":11})", won == std::string::npos ? 0 : won),
              std::string::npos)
        << "the next chapter's intro came, and its Open started level 11\n" << events;

    auto saved = gamerun::Decode(data.path() / "ComData" / "ComSave");
    ASSERT_TRUE(saved.record) << saved.detail;
    EXPECT_EQ(saved.record->BossId, 1) << "the next chapter";
    EXPECT_EQ(saved.record->TotalGoldCount, before.TotalGoldCount + 1000) << "chapter 1's coins";
    EXPECT_EQ(saved.record->IronBoxCount, before.IronBoxCount + 3) << "chapter 1's boxes";
    EXPECT_EQ(saved.record->GetTotalStarCount, 5) << "the stars beyond the 15 carry over";
    EXPECT_EQ(saved.record->CurrentLevel, 11) << "the level to come stays";
}

TEST(BossRun, BothBossScenesRunFromAFreshSave) {
    for (const char* scene : {"BossStart", "Boss"}) {
        SCOPED_TRACE(scene);
        testsupport::TempDir data;
        std::string output;
        EXPECT_EQ(gamerun::RunGame(std::string("--scene ") + scene + " --frames 400 --data-dir '" + data.str() + "'", &output), 0);
        EXPECT_EQ(output.find("error"), std::string::npos) << output;
    }
}

} // namespace
