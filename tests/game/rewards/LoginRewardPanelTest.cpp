// The login reward on its shipped template: a claim a day for a video, the marks, the automatic
// close that only ever closes this panel, the hero of the third claim, and the preview hero gone
// however the panel closes.
#include "game/rewards/LoginRewardPanel.h"

#include "RewardScreensFixture.h"
#include "engine/core/Objects.h"
#include "game/foundation/CreatHeroMessageShow.h"
#include "game/foundation/FoundationUiTypes.h"
#include "game/rewards/LoginRewardRules.h"

namespace {

class LoginRewardPanelTest : public RewardScreensFixture {
protected:
    void SetUp() override {
        RewardScreensFixture::SetUp();
        SetVideo(+[](eng::VideoAdSettings& s) { s.available = true; });
        Record().UnLockHeroIdList = std::vector<int>{1};
    }
    LoginRewardPanel& Open() {
        OpenMenu({"Prefabs/UI/LoginRewardPanel", "Prefabs/UI/DailyPanel"});
        return Push<LoginRewardPanel>(ComPanelType::LoginRewardPanel);
    }
    void Claim(LoginRewardPanel& panel) {
        Tap(panel.btn_Ad);
        ASSERT_TRUE(Overlay().IsModalActive());
        WatchVideo();
    }
    static bool Closed(LoginRewardPanel& panel) { return PanelManager::Instance()->GetPanelPeek() != &panel; }
};

TEST_F(LoginRewardPanelTest, TheFirstClaimMarksDayOneAndClosesThePanelThreeSecondsLater) {
    LoginRewardPanel& panel = Open();
    EXPECT_TRUE(Shown(panel.Day1LingQv));
    EXPECT_FALSE(Shown(panel.Day1LingQvGuo));
    EXPECT_FALSE(Shown(panel.GreyBtn));
    Claim(panel);
    EXPECT_EQ(Record().SignLoginRewardDay, 1);
    EXPECT_EQ(Record().LastLoginRewardDay, clock.Now());
    EXPECT_FALSE(Shown(panel.Day1LingQv));
    EXPECT_TRUE(Shown(panel.Day1LingQvGuo));
    EXPECT_FALSE(Shown(panel.Day2LingQv)) << "no next mark in the opening of a claim";
    EXPECT_TRUE(Shown(panel.GreyBtn));

    RunFrames(70);  // past the double-tap guard
    Tap(panel.btn_Ad);
    EXPECT_FALSE(Overlay().IsModalActive()) << "one claim per opening";
    RunFrames(60 * 2);
    EXPECT_TRUE(Closed(panel)) << "3 s after the claim";
    EXPECT_EQ(Record().SignLoginRewardDay, 1);

    // The next day's offer shows day 1 claimed and day 2 to claim.
    clock.Advance(86400);
    LoginRewardPanel& tomorrow = Open();
    EXPECT_TRUE(Shown(tomorrow.Day1LingQvGuo));
    EXPECT_TRUE(Shown(tomorrow.Day2LingQv));
}

TEST_F(LoginRewardPanelTest, AClosedPanelLeavesNoLaterCloseBehind) {
    for (bool backdrop : {false, true}) {
        SCOPED_TRACE(backdrop ? "closed through the backdrop" : "closed by its button");
        Record().SignLoginRewardDay = 0;
        LoginRewardPanel& panel = Open();
        Claim(panel);
        RunFrames(30);
        if (backdrop)
            PanelManager::Instance()->PopPanel(ComPanelType::None);  // what the dim background's click does
        else
            Tap(panel.btn_Close);
        RunFrames(15);
        PanelManager::Instance()->PushPanel(ComPanelType::DailyPanel);
        RunFrames(60 * 4);
        EXPECT_TRUE(OnTop(ComPanelType::DailyPanel)) << "the automatic close took only its own panel";
        PanelManager::Instance()->ClearAll();
        RunFrames(70);
    }
}

TEST_F(LoginRewardPanelTest, TheThirdClaimGivesTheHeroAndOpensItsDetail) {
    for (bool owned : {false, true}) {
        SCOPED_TRACE(owned ? "owned already" : "new");
        Record().SignLoginRewardDay = 2;
        Record().UnLockHeroIdList = owned ? std::vector<int>{1, 7} : std::vector<int>{1};
        Shared().isHaveCowBoy = false;
        LoginRewardPanel& panel = Open();
        EXPECT_TRUE(Shown(panel.Day3LingQv));
        eng::LogCapture log;
        Claim(panel);
        EXPECT_EQ(Record().SignLoginRewardDay, LoginRewardRules::HeroGranted);
        EXPECT_EQ(*Record().UnLockHeroIdList, (std::vector<int>{1, 7})) << "the hero is there once";
        EXPECT_EQ(Shared().isHaveCowBoy, owned);
        EXPECT_EQ(Shared().selectHeroIdToMessage, 7);
        RunFrames(15);
        EXPECT_TRUE(Closed(panel));
        // The detail panel belongs to the collection; this menu's list has no template for it, and
        // the stack says so once in the run.
        if (!owned) EXPECT_EQ(log.Count("no template \"HeroMessagePanel\""), 1) << log.Text();
        RunFrames(70);
    }
}

TEST_F(LoginRewardPanelTest, ThePreviewHeroGoesHoweverThePanelCloses) {
    LoadScene("Main");  // a scene to build the stage in before the menu is opened
    for (bool backdrop : {false, true}) {
        SCOPED_TRACE(backdrop ? "backdrop" : "button");
        OpenMenu({"Prefabs/UI/LoginRewardPanel"});
        eng::GameObject* stageObject = eng::CreateObject("HeroMessageShow");
        auto* stage = stageObject->AddComponent<CreatHeroMessageShow>();
        LoginRewardPanel& panel = Push<LoginRewardPanel>(ComPanelType::LoginRewardPanel);
        eng::GameObject* hero = eng::CreateObject("ShownHero", stageObject);
        stage->player = eng::Handle<eng::GameObject>(hero);
        if (backdrop)
            PanelManager::Instance()->PopPanel(ComPanelType::None);
        else
            Tap(panel.btn_Close);
        RunFrames(2);
        EXPECT_EQ(Live(stage->player), nullptr) << "the stage shows nothing after the close";
    }
}

} // namespace
