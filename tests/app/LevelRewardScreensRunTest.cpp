// The level HUD's shop and box buttons in the real executable: in level 3 a player with a gold box
// and 20 diamonds opens the shop from the coin counter's "+" and closes it, then opens the boxes
// from the HUD, opens the gold box for the diamonds and collects the roll.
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
constexpr const char* HudScript = R"(# the coin counter's "+": the shop, then its close
240 down 461 1215
242 up
280 down 610 977
282 up
# the HUD's box button, the gold box for 20 diamonds, the roll's collect
320 down 58 1110
322 up
360 down 153 473
362 up
420 down 360 473
422 up
)";

TEST(LevelRewardScreensRun, TheHudOpensTheShopAndTheBoxesInALevel) {
    testsupport::TempDir data;
    SaveDataCom record = SaveDataCom::GetDefaultSaveData();
    record.TotalDiamondCount = 20;
    record.GoldBoxCount = 1;
    record.GetNewGoldBox = true;
    record.CurrentLevel = 3;
    fs::create_directories(data.path() / "ComData");
    std::ofstream(data.path() / "ComData" / "ComSave", std::ios::binary)
        << SaveCodec::Encode(record, eng::Settings::Load().SaveKey(), eng::SystemClock::Instance());
    const fs::path script = data.path() / "hud.txt";
    std::ofstream(script) << HudScript;
    std::string output;
    ASSERT_EQ(gamerun::RunGame("--scene 3 --frames 480 --script '" + script.string() + "' --data-dir '" +
                                   data.str() + "'",
                               &output),
              0)
        << output;
    EXPECT_EQ(output.find("no template"), std::string::npos) << output;

    auto saved = gamerun::Decode(data.path() / "ComData" / "ComSave");
    ASSERT_TRUE(saved.record) << saved.detail;
    const SaveDataCom& r = *saved.record;
    // The box screen took its badge; the gold box was opened for the diamonds.
    EXPECT_FALSE(r.GetNewGoldBox);
    EXPECT_EQ(r.GoldBoxCount, 0);
    EXPECT_EQ(r.OpenGoldBoxCount, 1);
    const std::string standard = gamerun::ReadAll(data.path() / "analytics-standard.jsonl");
    EXPECT_NE(standard.find(R"("name":"store_opened")"), std::string::npos) << standard;
}

} // namespace
