// The capsule machine in the real executable: a player with 210 diamonds opens the machine from
// the menu, draws once and closes the result, then draws ten times, closes the ten results one by
// one and collects the summary; the saved file holds the draws.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameRun.h"
#include "engine/core/SystemClock.h"
#include "game/foundation/SaveDataCom.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Screen pixels from the bottom-left of the 720 x 1280 headless screen. A result panel is pushed
// 3.3 s (198 frames) after its draw, so each close comes 215 frames after the one before.
std::string CapsuleScript() {
    std::string s = R"(# the menu's capsule button, then the single draw, then the result's collect
200 down 652 505
202 up
240 down 360 233
242 up
460 down 360 253
462 up
# the ten-fold draw, then each of its ten results collected
520 down 567 233
522 up
)";
    for (int i = 0; i < 10; ++i) {
        const int frame = 735 + 215 * i;
        s += std::to_string(frame) + " down 360 253\n" + std::to_string(frame + 2) + " up\n";
    }
    s += "# the summary's collect, once its ten cells are shown\n2800 down 360 353\n2802 up\n";
    return s;
}

int Fragments(const SaveDataCom& r) {
    int n = 0;
    for (int raity = 1; raity <= 5; ++raity)
        n += const_cast<SaveDataCom&>(r).HeroFragment(raity);
    return n;
}

TEST(CapsuleRun, ASingleDrawAndATenFoldDrawFromTheMenuAreSavedWithTheirFragments) {
    testsupport::TempDir data;
    SaveDataCom record = SaveDataCom::GetDefaultSaveData();
    record.TotalDiamondCount = 210;
    // The login reward's hero is granted already, so the menu opens with no offer over it.
    record.SignLoginRewardDay = 4;
    const int fragmentsBefore = Fragments(record);
    const SaveDataCom::IdList heroesBefore = record.UnLockHeroIdList;
    fs::create_directories(data.path() / "ComData");
    std::ofstream(data.path() / "ComData" / "ComSave", std::ios::binary)
        << SaveCodec::Encode(record, eng::Settings::Load().SaveKey(), eng::SystemClock::Instance());
    const fs::path script = data.path() / "capsule.txt";
    std::ofstream(script) << CapsuleScript();
    std::string output;
    ASSERT_EQ(gamerun::RunGame("--scene Main --frames 2860 --seed 7 --script '" + script.string() +
                                   "' --data-dir '" + data.str() + "'",
                               &output),
              0)
        << output;

    auto saved = gamerun::Decode(data.path() / "ComData" / "ComSave");
    ASSERT_TRUE(saved.record) << saved.detail;
    const SaveDataCom& r = *saved.record;
    EXPECT_EQ(r.TotalDiamondCount, 0);
    // The single draw raised the hero pity counter; the ten-fold draw leaves it.
    EXPECT_EQ(r.CapsuleHeroTime, 1);
    // Nine of the ten-fold draw's results are fragments, and every fragment amount is at least 1.
    EXPECT_GE(Fragments(r) - fragmentsBefore, 9);
    // Its tenth is a whole hero: new in the owned list, or already owned and turned into coins.
    auto count = [](const SaveDataCom::IdList& list) { return list ? list->size() : 0; };
    const bool newHero = count(r.UnLockHeroIdList) > count(heroesBefore);
    EXPECT_TRUE(newHero || r.TotalGoldCount > record.TotalGoldCount) << output;
    // The ten-draw ended: the summary was shown and collected, which logs nothing amiss.
    EXPECT_EQ(output.find("no template"), std::string::npos) << output;
    const std::string events = gamerun::ReadAll(data.path() / "analytics-first.jsonl");
    EXPECT_NE(events.find("ClickCapsuleOneTime"), std::string::npos) << events;
    EXPECT_NE(events.find("ClickCapsuleTenTimes"), std::string::npos) << events;
}

} // namespace
