// A returning player in the real executable chooses a gun in the menu's gun list, and Play starts
// the stored level with it.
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

TEST(CollectionRun, AGunChosenInTheListIsTheGunTheNextLevelStartsWith) {
    testsupport::TempDir data;
    // Level 3 stands next; the player owns the shotgun (gun 4) beside the first gun and the rocket.
    SaveDataCom record = SaveDataCom::GetDefaultSaveData();
    record.FirstGame = true;
    record.CurrentLevel = record.LevelToShow = 3;
    record.GetTotalStarCount = 4;
    record.SignLoginRewardDay = 4;  // no login offer over the menu
    record.UnLockGunIdList = std::vector<int>{1, 4, 13};
    record.CurrentGunId = 1;
    fs::create_directories(data.path() / "ComData");
    std::ofstream(data.path() / "ComData" / "ComSave", std::ios::binary)
        << SaveCodec::Encode(record, eng::Settings::Load().SaveKey(), eng::SystemClock::Instance());

    // Screen pixels from the bottom-left of the 720 x 1280 screen: the menu's gun button, the
    // second cell's USE (guns 1, 4, 13 lead the list), the list's close button, then Play.
    const fs::path script = data.path() / "choose.txt";
    std::ofstream(script) << "300 down 65 640\n302 up\n"
                             "360 down 312 630\n362 up\n"
                             "400 down 647 1180\n402 up\n"
                             "460 down 360 110\n462 up\n";
    ASSERT_EQ(gamerun::RunGame("--frames 700 --script '" + script.string() + "' --data-dir '" + data.str() + "'"), 0);

    const std::string events = gamerun::ReadAll(data.path() / "analytics-first.jsonl");
    const auto chosen = events.find(R"("name":"ChangeGun","params":{"id":4})");
    ASSERT_NE(chosen, std::string::npos) << "the shotgun's cell was chosen\n" << events;
    EXPECT_NE(events.find(R"("name":"LogEnterLevelEvent","params":{"level":3})", chosen), std::string::npos)
        << "then level 3 started\n" << events;

    // The quit's save, written inside level 3, holds the gun the level's hero took up.
    auto saved = gamerun::Decode(data.path() / "ComData" / "ComSave");
    ASSERT_TRUE(saved.record) << saved.detail;
    EXPECT_EQ(saved.record->CurrentGunId, 4);
    EXPECT_EQ(saved.record->CurrentLevel, 3);
}

} // namespace
