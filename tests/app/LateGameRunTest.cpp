// The end of the game in the real executable: from a save at level 99, levels 99 and 100 are won
// with the level checker's shots, level 100's chapter box and victory are collected, and the
// continue rule then draws the first random level, which is played and won in the same run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameRun.h"
#include "engine/core/Settings.h"
#include "engine/core/SystemClock.h"
#include "game/foundation/SaveCodec.h"
#include "game/foundation/SaveDataCom.h"
#include "support/TempDir.h"
#include "tools/levelcheck/CheckPool.h"

namespace fs = std::filesystem;

namespace {

// The loader hands over to the level asked for in about a hundred frames.
constexpr int FirstLevelFrame = 130;
// Screen pixels from the bottom-left: the victory screen's and the chapter box's Collect.
constexpr const char* VictoryCollect = "400 240";
constexpr const char* BoxCollect = "360 295";

// Where the finger lets go for each shot that wins `level`, as the level checker found them.
std::vector<eng::Vec2> WinningShots(int level) {
    levelcheck::SearchOptions options;
    options.assetDir = RICOCHET_ASSET_DIR;
    const levelcheck::LevelReport report = levelcheck::CheckLevels({level}, options, 1).front();
    EXPECT_TRUE(report.won) << "the checker finds no win for level " << level << " " << report.error;
    return report.points;
}

// A script that plays levels one after another: each shot held from well before the gun is ready
// until the shot before has settled, then the level's result screens collected. Frames are the
// app's, counted from its start.
class LevelsScript {
public:
    void Play(int level, const std::vector<eng::Vec2>& shots) {
        Line("# level " + std::to_string(level));
        int frame = m_start + 15;
        int release = frame + 190; // the hero's entrance, sped up by the held finger
        for (const eng::Vec2& at : shots) {
            const std::string point = std::to_string(static_cast<int>(at.x)) + " " + std::to_string(static_cast<int>(at.y));
            Line(std::to_string(frame) + " down " + point);
            Line(std::to_string(release) + " move " + point);
            Line(std::to_string(release + 3) + " up");
            // The next shot once this bullet's flight (2.4 s at most) is over.
            frame = release + 200;
            release = frame + 20;
        }
        int collect = frame + 420; // three seconds after the win, then the stars
        if (level % 10 == 0) {
            // A tenth level shows the chapter box first; its claim pushes the victory screen.
            Tap(collect + 20, BoxCollect);
            collect += 420;
        }
        Tap(collect, VictoryCollect);
        // Two seconds after the claim the continue rule loads the next scene.
        m_start = collect + 160;
    }
    /// The frame the next level has loaded by.
    int next() const { return m_start; }
    const std::string& text() const { return m_text; }

private:
    void Line(const std::string& line) { m_text += line + "\n"; }
    void Tap(int frame, const char* point) {
        Line(std::to_string(frame) + " down " + point);
        Line(std::to_string(frame + 4) + " up");
    }

    int m_start = FirstLevelFrame;
    std::string m_text;
};

void WriteSaveAtLevel99(const testsupport::TempDir& data) {
    SaveDataCom record = SaveDataCom::GetDefaultSaveData();
    record.FirstGame = true;
    record.CurrentLevel = 99;
    record.LevelToShow = 99;
    // The last chapter's boss is far off: the continue rule goes on with the levels.
    record.BossId = 9;
    record.GetTotalStarCount = 0;
    fs::create_directories(data.path() / "ComData");
    const eng::Settings settings = eng::Settings::Load();
    std::ofstream(data.path() / "ComData" / "ComSave", std::ios::binary)
        << SaveCodec::Encode(record, settings.SaveKey(), eng::SystemClock::Instance());
}

// Runs the game from a fresh save at level 99 with `script` for `frames` frames; the save it
// leaves behind.
SaveDataCom RunFromLevel99(const std::string& script, int frames, std::string* events) {
    testsupport::TempDir data;
    WriteSaveAtLevel99(data);
    data.Write("late.txt", script);
    // The seed fixes the continue rule's draws, so both runs of the test draw the same level.
    EXPECT_EQ(gamerun::RunGame("--seed 2 --scene 99 --frames " + std::to_string(frames) + " --script '" +
                               (data.path() / "late.txt").string() + "' --data-dir '" + data.str() + "'"),
              0);
    *events = gamerun::ReadAll(data.path() / "analytics-first.jsonl");
    auto saved = gamerun::Decode(data.path() / "ComData" / "ComSave");
    EXPECT_TRUE(saved.record) << saved.detail;
    return saved.record ? *saved.record : SaveDataCom{};
}

std::string Victory(int level) { return R"("name":"LevelVictory","params":{"level":)" + std::to_string(level) + R"(,"star":3})"; }

TEST(LateGameRun, LevelsNinetyNineAndOneHundredAreWonAndTheFirstRandomLevelIsPlayed) {
    LevelsScript toTheEnd;
    toTheEnd.Play(99, WinningShots(99));
    toTheEnd.Play(100, WinningShots(100));

    // First as far as the draw: which level the continue rule picks is in the saved file.
    std::string events;
    const SaveDataCom drawn = RunFromLevel99(toTheEnd.text(), toTheEnd.next() + 60, &events);
    EXPECT_NE(events.find(Victory(99)), std::string::npos) << events;
    EXPECT_NE(events.find(Victory(100)), std::string::npos) << events;
    EXPECT_EQ(drawn.LevelToShow, 101);
    // Winning level 100 adds no stars; level 99's three count.
    EXPECT_EQ(drawn.GetTotalStarCount, 3);
    EXPECT_TRUE(drawn.StartRandomLevel);
    const int level = drawn.CurrentLevel;
    // The first draw of a run comes from the lower half, and 21 (the tutorial) is never played.
    ASSERT_GE(level, 3);
    ASSERT_LE(level, 49);
    ASSERT_NE(level, 21);
    ASSERT_NE(events.find(R"("name":"LogEnterLevelEvent","params":{"level":)" + std::to_string(level) + "}"), std::string::npos)
        << "the drawn level " << level << " starts\n" << events;

    // Then the same run once more, playing the drawn level to its win.
    LevelsScript andOn = toTheEnd;
    andOn.Play(level, WinningShots(level));
    const SaveDataCom played = RunFromLevel99(andOn.text(), andOn.next() + 60, &events);
    // The victory reports the level number the player sees, which goes on counting past 100.
    EXPECT_NE(events.find(Victory(101)), std::string::npos) << "level " << level << "\n" << events;
    EXPECT_EQ(played.LevelToShow, 102);
    EXPECT_EQ(played.GetTotalStarCount, 6) << "a random level's stars count again";
    EXPECT_TRUE(played.StartRandomLevel);
    // After levels 10 and 30 the rate prompt stands between the claim and the next draw.
    if (level != 10 && level != 30) {
        EXPECT_GE(played.CurrentLevel, 50) << "the second draw comes from the upper half";
        EXPECT_LE(played.CurrentLevel, 99);
    }
}

} // namespace
