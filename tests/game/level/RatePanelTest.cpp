// The rate prompt on its shipped template, over the shipped victory screen of a level scene made
// from the shipped HUD: it comes in place of the victory screen's continue, and any of its buttons
// continues once with the prompt's own rule.
#include "game/level/RatePanel.h"

#include <gtest/gtest.h>

#include "UIManagerTemplateFixture.h"
#include "engine/core/Settings.h"
#include "engine/services/RecordingUrlOpener.h"

namespace {

// The prompt's buttons on the 1080 x 1920 canvas (origin at the centre, y up).
constexpr eng::Vec2 LikeButton{0, -170};
constexpr eng::Vec2 NoButton{0, -340};
constexpr eng::Vec2 CloseButton{390, 410};

class RatePanelTest : public UIManagerTemplateFixture {
protected:
    void SetUp() override {
        UIManagerTemplateFixture::SetUp();
        for (int level = 1; level <= 100; ++level) engine->Scenes().RegisterBuilder(std::to_string(level), [](eng::Scene&) {});
        engine->Scenes().RegisterBuilder("Main", [](eng::Scene&) {});
        engine->Scenes().RegisterBuilder("BossStart", [](eng::Scene&) {});
        auto recording = std::make_unique<eng::RecordingUrlOpener>();
        urls = recording.get();
        previousUrls = eng::UrlOpener::SetCurrent(std::move(recording));
        Record().BossId = 17;  // every boss beaten: the rule goes on with the levels
    }
    void TearDown() override {
        eng::UrlOpener::SetCurrent(std::move(previousUrls));
        UIManagerTemplateFixture::TearDown();
    }

    // Level `level` won and collected on the victory screen; the prompt is on top (0.5 s in).
    RatePanel& ClaimLevel(int level) {
        Record().CurrentLevel = level;
        LoadHudScene(std::to_string(level));
        Shared().GetStarCount = 3;
        PanelManager::Instance()->PushPanel(ComPanelType::VictoryPanel);
        Release(Victory().btn_Get);
        RunFrames(30);
        auto* rate = static_cast<RatePanel*>(PanelManager::Instance()->GetPanelPeek());
        EXPECT_EQ(rate, PanelManager::Instance()->GetUI(ComPanelType::RatePanel));
        return *rate;
    }

    std::string Scene() const { return engine->Scenes().ActiveSceneName(); }

    eng::RecordingUrlOpener* urls = nullptr;
    std::unique_ptr<eng::UrlOpener> previousUrls;
};

TEST_F(RatePanelTest, TheClaimOfLevelTenWaitsForThePromptAndAnyButtonContinuesOnce) {
    const std::string store = eng::Settings::Load().StoreUrl();
    struct Case {
        const char* name;
        eng::Vec2 button;
        std::vector<std::string> opened;
    } cases[] = {
        {"rate us", LikeButton, {store}},
        {"not now", NoButton, {}},
        {"close", CloseButton, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shared().InsertLevel = 0;
        const std::size_t before = urls->Opened().size();
        ClaimLevel(10);
        EXPECT_EQ(Record().CurrentLevel, 11);
        RunFrames(150);
        EXPECT_EQ(Scene(), "10") << "no continue of the victory screen";
        EXPECT_EQ(Shared().InsertLevel, 0);

        Tap(c.button);
        Tap(LikeButton);
        Tap(NoButton);
        Tap(CloseButton);
        EXPECT_EQ(Shared().InsertLevel, 1) << "one action per opening";
        EXPECT_EQ(std::vector<std::string>(urls->Opened().begin() + before, urls->Opened().end()), c.opened);
        RunFrames(20);  // 0.3 s after the press
        EXPECT_EQ(Scene(), "11");
    }
}

TEST_F(RatePanelTest, ThePromptsRuleDrawsTwentyThreeForTwentyOneAndSendsTheFifthContinueHome) {
    // A random level 30 after level 100: the prompt comes again, and its draw of 21 plays 23.
    Record().StartRandomLevel = true;
    ClaimLevel(30);
    Shared().randomLevel = 0;
    int seed = 0;
    do eng::Random::Seed(++seed);
    while (eng::Random::RangeInclusive(3, 49) != 21);
    eng::Random::Seed(seed);
    Tap(NoButton);
    RunFrames(20);
    EXPECT_EQ(Record().CurrentLevel, 23);
    EXPECT_EQ(Scene(), "23");

    // The prompt's press as the fifth continue of the run.
    Record().StartRandomLevel = false;
    ClaimLevel(50);
    Shared().InsertLevel = 4;
    Tap(CloseButton);
    RunFrames(20);
    EXPECT_EQ(Shared().InsertLevel, 0);
    EXPECT_EQ(Scene(), "Main");
    EXPECT_EQ(Record().CurrentLevel, 51);
}

TEST_F(RatePanelTest, TheTemplateDrawsTheCardOverTheVictoryScreen) {
    eng::LogCapture log;
    RatePanel& rate = ClaimLevel(10);
    RunFrames(90);  // the victory's coins have landed
    for (const auto* button : {&rate.btn_like, &rate.btn_No, &rate.btn_Close}) EXPECT_TRUE(Shown(*button));
    Draw("ricochet-rate-prompt.png");
    // The green RATE US button, the red round close button, a star of the five.
    EXPECT_EQ(FamilyAt({-230, -175}), "green");
    EXPECT_EQ(FamilyAt({450, 450}), "red");
    EXPECT_EQ(FamilyAt({0, 150}), "gold");
    for (const std::string& line : log.Lines())
        if (line.find("error") != std::string::npos) {
            EXPECT_NE(line.find("UI/Wanted"), std::string::npos) << line;
        }
}

} // namespace
