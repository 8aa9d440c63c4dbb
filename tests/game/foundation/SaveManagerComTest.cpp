/*
 * Runs the saving policy inside the engine and checks when the record reaches the file. Creating
 * the policy writes a default file if there is none, and the shared state's start then reads it
 * into the store. From there the policy saves on a game-time timer, on focus changes and on quit,
 * and it adjusts the boss hit points at the last two. The tests change the held record and then
 * decode the file, so a difference between the two shows that no save has happened yet.
 */
#include "game/foundation/SaveManagerCom.h"

#include "FoundationFixture.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace {

class SaveManagerComTest : public FoundationFixture {
protected:
    // Start-up as in the game, then the scene `name` (the shared object comes along).
    SaveDataCom& StartAndGoTo(const std::string& name) {
        LoadStartScene();
        // The record is read during this first frame, so the frame must run before Instance() is
        // asked for the record below.
        RunFrames(1);
        LoadScene(name);
        return SaveDataCom::Instance();
    }
    // Dereferences the search result directly, so call it only once a scene with the policy has
    // been loaded.
    SaveManagerCom& Policy() { return *eng::FindObjectOfType<SaveManagerCom>(); }
};

TEST_F(SaveManagerComTest, AFreshStartWritesTheDefaultRecordBeforeAnyoneReadsIt) {
    LoadStartScene();
    ASSERT_TRUE(SaveFileExists()) << "written when the policy is created";
    EXPECT_EQ(FileRecord(), SaveDataCom::GetDefaultSaveData());
    EXPECT_EQ(store->Record(), nullptr) << "the policy writes the file but does not read it";
    RunFrames(1); // the shared state's start reads the record
    ASSERT_NE(store->Record(), nullptr);
    EXPECT_EQ(*store->Record(), SaveDataCom::GetDefaultSaveData());
}

TEST_F(SaveManagerComTest, AnExistingFileIsLeftAsItIs) {
    SaveDataCom played = SaveDataCom::GetDefaultSaveData();
    played.TotalGoldCount = 1234;
    store->EnsureDefaultFile();
    // The file now holds 1234 gold before the policy is created; a start that rewrote the file
    // would bring the count back to 0.
    ASSERT_TRUE(store->Save(played));
    LoadStartScene();
    RunFrames(1);
    EXPECT_EQ(SaveDataCom::Instance().TotalGoldCount, 1234);
}

TEST_F(SaveManagerComTest, TheTimedSaveRunsEverySixtySecondsOfGameTimeOnly) {
    SaveDataCom& record = StartAndGoTo("Main");
    record.TotalGoldCount = 77;
    // One frame short of the limit: 239 x 0.25 = 59.75 s, and the next frame makes 60 s. A step of
    // 0.25 is exact in binary, so adding it up brings in no rounding error.
    RunFrames(239, 0.25f); // 59.75 s
    EXPECT_EQ(FileRecord()->TotalGoldCount, 0);
    RunFrames(1, 0.25f);
    EXPECT_EQ(FileRecord()->TotalGoldCount, 77) << "saved at 60 s";
    EXPECT_EQ(Policy().timer, 0.0f);

    record.TotalGoldCount = 88;
    eng::Time::SetTimeScale(0);
    RunFrames(480, 0.25f); // two minutes of real time, none of game time
    EXPECT_EQ(FileRecord()->TotalGoldCount, 77) << "no timed save while the game's time stands";
    eng::Time::SetTimeScale(1);
    // The timer stood at 0 through the pause, so a full 240 x 0.25 = 60 s is needed again before
    // 88 reaches the file.
    RunFrames(240, 0.25f);
    EXPECT_EQ(FileRecord()->TotalGoldCount, 88);
}

TEST_F(SaveManagerComTest, FocusLossInABossFightKeepsTheAttemptsHitPointsAndStopsTime) {
    SaveDataCom& record = StartAndGoTo("Boss");
    GameManager2& shared = *GameManager2::Instance();
    shared.isBossLevel = true;
    shared.BossHp = 500; // what the attempt began with
    // Three different values show which one is copied: the loss must put 500 from BossHp into
    // LastBossHp, and the gain must put the current hit points there.
    record.CurrentBossHp = 320;
    record.LastBossHp = 400;

    engine->SetFocus(false);
    EXPECT_EQ(record.LastBossHp, 500);
    EXPECT_EQ(FileRecord()->LastBossHp, 500);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Policy().b);

    // Changed while the focus is away, so the 310 found afterwards must have been read at the gain
    // and not remembered from the loss.
    record.CurrentBossHp = 310;
    engine->SetFocus(true);
    EXPECT_EQ(record.LastBossHp, 310);
    EXPECT_EQ(FileRecord()->LastBossHp, 310);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Policy().b);
}

TEST_F(SaveManagerComTest, FocusChangesOutsideABossFightSaveAndStopTimeButLeaveTheHitPoints) {
    SaveDataCom& record = StartAndGoTo("Main");
    record.LastBossHp = 400;
    record.CurrentBossHp = 100;
    // BossHp differs from the kept 400, so copying it outside a boss fight would show up in the
    // file.
    GameManager2::Instance()->BossHp = 500;
    record.TotalGoldCount = 5;

    engine->SetFocus(false);
    EXPECT_EQ(FileRecord()->TotalGoldCount, 5);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    record.TotalGoldCount = 6;
    engine->SetFocus(true);
    EXPECT_EQ(FileRecord()->TotalGoldCount, 6);
    EXPECT_EQ(FileRecord()->LastBossHp, 400);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST_F(SaveManagerComTest, FocusChangesInTheStartSceneChangeNothing) {
    LoadStartScene();
    RunFrames(1);
    SaveDataCom& record = SaveDataCom::Instance();
    record.TotalGoldCount = 9;
    engine->SetFocus(false);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Policy().b);
    EXPECT_EQ(FileRecord()->TotalGoldCount, 0) << "no save";

    // The matching gain comes after the scene changed: it answers no recorded loss.
    LoadScene("Main");
    // An answered gain would set the scale back to 1 and write the 9 gold still in the record, so
    // both checks below would catch it.
    eng::Time::SetTimeScale(0); // whatever holds the game's time keeps it
    engine->SetFocus(true);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_EQ(FileRecord()->TotalGoldCount, 0);
}

TEST_F(SaveManagerComTest, QuitRestoresTheKeptBossHitPointsAndSaves) {
    SaveDataCom& record = StartAndGoTo("Boss");
    record.LastBossHp = 400;
    record.CurrentBossHp = 120;
    // Quitting copies LastBossHp over CurrentBossHp before it saves, so the file gets 400 and not
    // the 120 left in the fight.
    engine->Quit();
    EXPECT_EQ(record.CurrentBossHp, 400);
    EXPECT_EQ(FileRecord()->CurrentBossHp, 400);
}

TEST_F(SaveManagerComTest, NothingIsWrittenWhileNoRecordIsHeld) {
    // Called before a scene is loaded, so the store holds no record and there is nothing to write.
    SaveManagerCom::Save();
    EXPECT_FALSE(SaveFileExists());

    LoadScene("Main", [](eng::Scene& scene) {
        auto go = std::make_unique<eng::GameObject>("Policy");
        go->AddComponent<SaveManagerCom>();
        scene.AddRoot(std::move(go));
    });
    std::error_code ec;
    // Clears away a file written when the policy was created, so that one found later could only
    // come from the quit or the focus loss. The error code keeps a missing file from throwing.
    std::filesystem::remove(SaveFile(), ec);
    engine->Quit();
    engine->SetFocus(false);
    EXPECT_FALSE(SaveFileExists());
    EXPECT_EQ(store->Record(), nullptr) << "the policy never reads the file";
}

} // namespace
