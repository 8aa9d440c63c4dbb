// The game's start-up as a player meets it: the real executable, a fresh or a broken save file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "GameRun.h"
#include "engine/core/Settings.h"
#include "engine/core/SystemClock.h"
#include "game/foundation/SaveCodec.h"
#include "game/foundation/SaveDataCom.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

using gamerun::Decode;
using gamerun::ReadAll;
using gamerun::RunGame;

TEST(Startup, AFreshStartWritesTheDefaultRecordAndASecondRunReadsItBack) {
    testsupport::TempDir data;
    // No script is passed: the save has to be written without any input from the player.
    ASSERT_EQ(RunGame("--frames 200 --data-dir '" + data.str() + "'"), 0);
    fs::path save = data.path() / "ComData" / "ComSave";
    ASSERT_TRUE(fs::exists(save));
    auto first = Decode(save);
    // Stops the test here when decoding failed, since the lines below dereference the optional
    // record.
    ASSERT_TRUE(first.record) << first.detail;
    SaveDataCom fresh = SaveDataCom::GetDefaultSaveData();
    EXPECT_EQ(first.record->CurrentLevel, fresh.CurrentLevel);
    EXPECT_EQ(first.record->TotalGoldCount, fresh.TotalGoldCount);
    EXPECT_EQ(first.record->HeroId, fresh.HeroId);
    // Mark the file so a second run that rewrote it from defaults would show.
    SaveDataCom marked = *first.record;
    marked.TotalGoldCount = 4321;
    eng::Settings settings = eng::Settings::Load();
    // Encoded with the same key the game loads, so the second run takes the file for its own; the
    // temporary stream closes before that run starts.
    std::ofstream(save, std::ios::binary) << SaveCodec::Encode(marked, settings.SaveKey(), eng::SystemClock::Instance());
    ASSERT_EQ(RunGame("--frames 200 --data-dir '" + data.str() + "'"), 0);
    auto second = Decode(save);
    ASSERT_TRUE(second.record) << second.detail;
    EXPECT_EQ(second.record->TotalGoldCount, 4321) << "the run read the stored record and saved it back";
}

TEST(Startup, ABrokenSaveFileIsSetAsideAndTheGameStillStarts) {
    testsupport::TempDir data;
    fs::create_directories(data.path() / "ComData");
    // The fixed seed gives the same 512 bytes on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::string junk(512, '\0');
    for (char& c : junk) c = static_cast<char>(rng());
    std::ofstream(data.path() / "ComData" / "ComSave", std::ios::binary) << junk;
    ASSERT_EQ(RunGame("--frames 200 --data-dir '" + data.str() + "'"), 0);
    bool keptAside = false;
    // Only the start of the name is matched, as the rest is not known here. Comparing the contents
    // shows that the broken bytes were kept unchanged, not merely that some file was created.
    for (auto& e : fs::directory_iterator(data.path() / "ComData"))
        if (e.path().filename().string().rfind("ComSave.unreadable-", 0) == 0) keptAside = ReadAll(e.path()) == junk;
    EXPECT_TRUE(keptAside) << "the broken file is kept for recovery";
    auto now = Decode(data.path() / "ComData" / "ComSave");
    EXPECT_TRUE(now.record) << "a readable default record took its place";
}

// A build moved elsewhere, run with --assets: its settings sit beside its content folder.
class MovedBuild : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root.path() / "config");
        // The link spares a copy of the content. The config folder stands beside the link, not
        // beside the link's target, so the game finds these settings only by going from the path
        // given to --assets.
        fs::create_directory_symlink(RICOCHET_ASSET_DIR, root.path() / "assets");
    }
    void WriteSettings(const std::string& key, const std::string& adAppKey) {
        // Both values go into the JSON unescaped, so callers must pass text without quotes or
        // backslashes.
        std::ofstream(root.path() / "config" / "settings.json")
            << R"({"SaveKeyText":")" << key << R"(","AdAppKey":")" << adAppKey
            << R"(","VideoAdGameId":"1234567","StoreUrl":"https://example.com/store"})";
    }
    int Run(std::string& output) {
        return RunGame("--frames 60 --assets '" + (root.path() / "assets").string() + "' --data-dir '" + data.str() + "'",
                       &output);
    }
    fs::path SaveFile() const { return data.path() / "ComData" / "ComSave"; }

    // Each TEST_F gets a new fixture, so no settings or save carry over from one test to the next.
    testsupport::TempDir root, data;
    // Exactly 32 characters long; the bad-key test cuts off one to get a key that is refused.
    const std::string key = "MovedBuildKey-0123456789abcdefgh";
};

TEST_F(MovedBuild, ReadsTheSettingsBesideItsContentAndSavesWithTheirKey) {
    WriteSettings(key, "0a1b2c3d");
    std::string output;
    ASSERT_EQ(Run(output), 0) << output;
    // Decoded with the fixture's key directly, because gamerun::Decode takes its key from the
    // settings this test process loads, not from the moved build's.
    auto saved = SaveCodec::Decode(ReadAll(SaveFile()), key, eng::SystemClock::Instance());
    EXPECT_TRUE(saved.record) << "written with the key of the moved build's settings: " << saved.detail;
}

TEST_F(MovedBuild, ABadAdKeyIsReportedOnItsOwnAndTheGameStillSaves) {
    // The save key stays valid, so whatever the game reports comes from the ad key alone.
    WriteSettings(key, "NOT-HEX!");
    std::string output;
    ASSERT_EQ(Run(output), 0) << output;
    EXPECT_NE(output.find("AdAppKey"), std::string::npos) << output;
    auto saved = SaveCodec::Decode(ReadAll(SaveFile()), key, eng::SystemClock::Instance());
    EXPECT_TRUE(saved.record) << "saving stays on: " << saved.detail;
}

TEST_F(MovedBuild, ABadSaveKeyStopsStartUpNamingTheFileButNotTheKey) {
    // One character short: 31 instead of 32.
    const std::string shortKey = key.substr(0, 31);
    WriteSettings(shortKey, "0a1b2c3d");
    std::string output;
    // A refused start exits with 2, which differs from the -1 that RunGame returns when the
    // process did not exit normally.
    EXPECT_EQ(Run(output), 2) << output;
    EXPECT_NE(output.find("SaveKeyText"), std::string::npos) << output;
    EXPECT_NE(output.find((root.path() / "config" / "settings.json").string()), std::string::npos) << output;
    // Searches for the shortened key, since that is the text the settings file really held.
    EXPECT_EQ(output.find(shortKey), std::string::npos) << "the key is never shown";
    EXPECT_FALSE(fs::exists(SaveFile())) << "nothing was played";
}

TEST(Startup, UnknownSceneIsAClearErrorWithExitCodeTwo) {
    testsupport::TempDir data;
    EXPECT_EQ(RunGame("--scene NoSuchScene --data-dir '" + data.str() + "'"), 2);
}

TEST(Startup, AFreshStartShowsTheFirstChapterAndOpenStartsLevelOne) {
    testsupport::TempDir data;
    // Screen pixels from the bottom-left of the 720 x 1280 headless screen: the chapter's Open button.
    const fs::path script = data.path() / "open.txt";
    // The tap ends at frame 324 of 420, leaving 96 frames for level 1 to load and log its start.
    std::ofstream(script) << "320 down 360 200\n324 up\n";
    ASSERT_EQ(RunGame("--frames 420 --script '" + script.string() + "' --data-dir '" + data.str() + "'"), 0);
    const std::string events = ReadAll(data.path() / "analytics-first.jsonl");
    const auto entered = events.find(R"("name":"EnterNewChapteb")");
    const auto opened = events.find(R"("name":"ClickOpen")");
    const auto level = events.find(R"("name":"LogEnterLevelEvent","params":{"level":1})");
    // All three positions must be found before they are compared: npos is the largest value of its
    // type, so a missing later event would pass the order checks below.
    ASSERT_NE(entered, std::string::npos) << "the loader goes on to the chapter intro\n" << events;
    ASSERT_NE(opened, std::string::npos) << events;
    ASSERT_NE(level, std::string::npos) << "Open starts level 1\n" << events;
    EXPECT_LT(entered, opened);
    EXPECT_LT(opened, level);
}

} // namespace
