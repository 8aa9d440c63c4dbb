// The menu's shop, sign-in and boxes in the real executable: a player with 50 diamonds and a gold
// box opens the shop, buys the first coin pack, closes the shop, claims the first day of the
// sign-in, and opens the gold box for 20 diamonds; the saved file holds all of it.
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
# the menu's sign-in button, then the day's claim, then the sign-in's close
320 down 652 220
322 up
360 down 227 287
362 up
400 down 617 1010
402 up
# the menu's boxes button, then the gold box for 20 diamonds, then the roll's collect
440 down 652 320
442 up
480 down 153 467
482 up
540 down 360 473
542 up
)";

TEST(RewardScreensRun, TheShopSellsAPackTheSignInPaysTheFirstDayAndAGoldBoxOpens) {
    testsupport::TempDir data;
    SaveDataCom record = SaveDataCom::GetDefaultSaveData();
    record.TotalDiamondCount = 50;
    record.TotalGoldCount = 0;
    record.GoldBoxCount = 1;
    // The login reward's hero is granted already, so the menu opens with no offer over it.
    record.SignLoginRewardDay = 4;
    fs::create_directories(data.path() / "ComData");
    std::ofstream(data.path() / "ComData" / "ComSave", std::ios::binary)
        << SaveCodec::Encode(record, eng::Settings::Load().SaveKey(), eng::SystemClock::Instance());
    const fs::path script = data.path() / "menu.txt";
    std::ofstream(script) << ShopAndSignInScript;
    std::string output;
    ASSERT_EQ(gamerun::RunGame("--scene Main --frames 600 --script '" + script.string() + "' --data-dir '" +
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
    EXPECT_EQ(r.TotalGoldCount, 1150);
    EXPECT_EQ(r.SignInTimes, 1);
    EXPECT_NE(r.LastSignInDay, SaveDataCom::GetDefaultSaveData().LastSignInDay);
    // The gold box: gone, counted, and 20 diamonds paid; a gold box gives diamonds or fragments.
    EXPECT_EQ(r.GoldBoxCount, 0);
    EXPECT_EQ(r.OpenGoldBoxCount, 1);
    const SaveDataCom fresh = SaveDataCom::GetDefaultSaveData();
    const int diamondsWon = r.TotalDiamondCount - 10;
    const int fragmentsWon = r.PurpleHeroFragment + r.GoldHeroFragment + r.RedHeroFragment +
                             r.PurpleGunFragment + r.GoldGunFragment + r.RedGunFragment -
                             (fresh.PurpleHeroFragment + fresh.GoldHeroFragment + fresh.RedHeroFragment +
                              fresh.PurpleGunFragment + fresh.GoldGunFragment + fresh.RedGunFragment);
    EXPECT_TRUE((diamondsWon > 0) != (fragmentsWon > 0)) << diamondsWon << " diamonds, " << fragmentsWon << " fragments";
}

} // namespace
