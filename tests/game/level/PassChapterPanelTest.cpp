// The chapter-passed screen on its shipped template, pushed over a HUD scene as the boss fight
// pushes it: the reward by the chapter's box kind, the stars carried over, the chapter advanced
// once per screen, the stamp sequence, and Get leading to the next chapter's intro once.
#include "game/level/PassChapterPanel.h"

#include <gtest/gtest.h>

#include "UIManagerTemplateFixture.h"
#include "game/foundation/TableLookups.h"
#include "game/foundation/ComAudio.h"

namespace {

// The Get button on the 1080 x 1920 canvas (origin at the centre, y up).
constexpr eng::Vec2 GetButton{0, -690};

class PassChapterPanelTest : public UIManagerTemplateFixture {
protected:
    void SetUp() override {
        UIManagerTemplateFixture::SetUp();
        engine->Scenes().RegisterBuilder("NewChapteb", [](eng::Scene&) {});
    }

    // The boss of chapter 0 beaten with `stars` gathered against `required`; its box kind `box`.
    PassChapterPanel& Pass(int stars, int required, int box) {
        chapterRows[0]["star"] = required;
        chapterRows[0]["box"] = box;
        chapterRows[0]["boxcount"] = 3;
        chapterRows[0]["coin"] = 1000;
        chapterRows[0]["boss"] = 4;
        ServeTables();
        Record().BossId = 0;
        Record().GetTotalStarCount = stars;
        Record().TotalGoldCount = 250;
        Record().GoldBoxCount = Record().SilverBoxCount = Record().IronBoxCount = 0;
        Record().GetNewGoldBox = Record().GetNewSilverBox = Record().GetNewIronBox = false;
        LoadHudScene("Boss");
        audio = eng::CreateObject("Audio")->AddComponent<ComAudio>();
        PanelManager::Instance()->PushPanel(ComPanelType::PassChapterPanel);
        return *static_cast<PassChapterPanel*>(PanelManager::Instance()->GetUI(ComPanelType::PassChapterPanel));
    }
    int ZuoLuns() const {
        int n = 0;
        for (const auto& source : audio->effects)
            if (Live(source) && Live(source)->clip() == "Audio/ZuoLun") ++n;
        return n;
    }
    std::string Scene() const { return engine->Scenes().ActiveSceneName(); }

    ComAudio* audio = nullptr;
};

TEST_F(PassChapterPanelTest, TheRewardFollowsTheBoxKindAndTheSurplusStarsCarryOver) {
    struct Case {
        int box;
        int gold, silver, iron;
    } cases[] = {{0, 3, 0, 0}, {1, 0, 3, 0}, {2, 0, 0, 3}, {7, 0, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // A kind without a box sprite (7) keeps the template's picture; the shipped table has none.
        PassChapterPanel& pass = Pass(20, 15, c.box);
        EXPECT_EQ(Record().GetTotalStarCount, 5) << "20 gathered, 15 spent";
        EXPECT_EQ(Record().BossId, 1);
        EXPECT_EQ(Record().TotalGoldCount, 1250);
        EXPECT_EQ(Record().GoldBoxCount, c.gold);
        EXPECT_EQ(Record().SilverBoxCount, c.silver);
        EXPECT_EQ(Record().IronBoxCount, c.iron);
        EXPECT_EQ(Record().GetNewGoldBox, c.gold > 0);
        EXPECT_EQ(Record().GetNewSilverBox, c.silver > 0);
        EXPECT_EQ(Record().GetNewIronBox, c.iron > 0);
        // The screen shows the chapter as it was beaten, the counters before the reward.
        EXPECT_EQ(Live(pass.CurrentCollectText)->text, "20");
        EXPECT_EQ(Live(pass.TotalCollectText)->text, "/15");
        EXPECT_EQ(Live(pass.TopCoinText)->text, "250");
        EXPECT_EQ(Live(pass.BoxCount)->text, "X3");
        if (c.box <= 2) {
            EXPECT_EQ(Live(pass.BoxImage)->sprite, pass.BoxList[c.box]);
        }
        EXPECT_EQ(Live(pass.Wanted)->GetComponent<eng::Image>()->sprite, "UI/Wanted/wantedbg_4");
    }
    EXPECT_EQ(Sent("BossLevel", R"({"isvictory":1,"name":")" + HeroRowOrFallback(4)->name + R"("})"), 4);
}

TEST_F(PassChapterPanelTest, TheStampsComeInTurnAndASecondPushOnlyRepeatsTheEntry) {
    PassChapterPanel& pass = Pass(15, 15, 0);
    EXPECT_EQ(ZuoLuns(), 1);
    RunFrames(30 + 18 + 6);  // the title (0.5 s), the first hole (0.3 s), the shake (0.1 s)
    EXPECT_NEAR(Live(pass.GunPoint1)->transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(Live(pass.GunPoint1)->GetComponent<eng::Image>()->color.a, 1.0f, 1e-4f);
    EXPECT_FALSE(Live(pass.GunPoint3)->activeSelf());
    RunFrames(2 * (18 + 6) + 4);
    for (const auto* hole : {&pass.GunPoint1, &pass.GunPoint2, &pass.GunPoint3})
        EXPECT_NEAR(Live(*hole)->transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(Live(pass.Wanted)->transform().localScale().x, 0.67f, 1e-4f) << "the poster is back after its shake";
    EXPECT_EQ(ZuoLuns(), 3);
    Draw("ricochet-chapter-passed.png");

    PanelManager::Instance()->PopPanel(ComPanelType::None);
    RunFrames(15);
    PanelManager::Instance()->PushPanel(ComPanelType::PassChapterPanel);
    RunFrames(15);
    EXPECT_EQ(Record().BossId, 1) << "the chapter advances once per screen";
    EXPECT_EQ(Record().GetTotalStarCount, 0);
    EXPECT_EQ(Record().TotalGoldCount, 1250);
    EXPECT_EQ(First("BossLevel").size(), 1u);
}

TEST_F(PassChapterPanelTest, GetClosesTheScreenOnceAndLoadsTheNextChaptersIntro) {
    Pass(15, 15, 1);
    RunFrames(120);
    Tap(GetButton);
    Tap(GetButton);
    EXPECT_TRUE(PanelManager::Instance()->panelBases.empty()) << "popped once, nothing under it";
    EXPECT_EQ(Scene(), "Boss");
    RunFrames(20);  // 0.3 s
    EXPECT_EQ(Scene(), "NewChapteb");
}

} // namespace
