// The menu's shop and sign-in in the real executable: a player with 50 diamonds opens the shop,
// buys the first coin pack, closes the shop, opens the sign-in and claims the first day; the
// saved file holds the pack's coins and the day's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameRun.h"
#include "engine/core/SystemClock.h"
#include "game/foundation/SaveDataCom.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Screen pixels from the bottom-left of the 720 x 1280 headless screen.
constexpr const char* ShopAndSignInScript = R"(# the menu's shop button, then the first pack's buy button, then the shop's close
200 down 652 650
202 up
240 down 227 410
242 up
280 down 610 977
282 up
# the menu's sign-in button, then the day's claim
320 down 652 220
322 up
360 down 227 287
362 up
)";

TEST(RewardScreensRun, TheShopSellsAPackAndTheSignInPaysTheFirstDay) {
    testsupport::TempDir data;
    SaveDataCom record = SaveDataCom::GetDefaultSaveData();
    record.TotalDiamondCount = 50;
    record.TotalGoldCount = 0;
    // The login reward's hero is granted already, so the menu opens with no offer over it.
    record.SignLoginRewardDay = 4;
    fs::create_directories(data.path() / "ComData");
    std::ofstream(data.path() / "ComData" / "ComSave", std::ios::binary)
        << SaveCodec::Encode(record, eng::Settings::Load().SaveKey(), eng::SystemClock::Instance());
    const fs::path script = data.path() / "menu.txt";
    std::ofstream(script) << ShopAndSignInScript;
    std::string output;
    ASSERT_EQ(gamerun::RunGame("--scene Main --frames 460 --script '" + script.string() + "' --data-dir '" +
                                   data.str() + "'",
                               &output),
              0)
        << output;

    const std::string standard = gamerun::ReadAll(data.path() / "analytics-standard.jsonl");
    EXPECT_NE(standard.find(R"("name":"store_opened","params":{"type":"premium"})"), std::string::npos) << standard;
    auto saved = gamerun::Decode(data.path() / "ComData" / "ComSave");
    ASSERT_TRUE(saved.record) << saved.detail;
    const SaveDataCom& r = *saved.record;
    // The first pack: 1000 coins for 20 diamonds; the first day: 150 coins.
    EXPECT_EQ(r.TotalDiamondCount, 30);
    EXPECT_EQ(r.TotalGoldCount, 1150);
    EXPECT_EQ(r.SignInTimes, 1);
    EXPECT_NE(r.LastSignInDay, SaveDataCom::GetDefaultSaveData().LastSignInDay);
}

} // namespace
