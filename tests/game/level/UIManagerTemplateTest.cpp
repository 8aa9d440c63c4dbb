// The shipped HUD and end-screen templates: every reference resolves, the screens run on them,
// and they are drawn headless at phone size and written as PNGs to look at.
#include "UIManagerTemplateFixture.h"
#include <cmath>

#include "engine/ui/Image.h"
#include "game/level/FailPanel.h"
#include "game/level/Guide.h"
#include "game/level/HostageDiePanel.h"
#include "game/level/RetryPanel.h"
#include "game/level/ReturnPanel.h"

namespace {

using UIManagerTemplateTest = UIManagerTemplateFixture;

template <class T>
void ExpectAllSet(const std::vector<eng::Handle<T>>& list, size_t size, const char* what) {
    EXPECT_EQ(list.size(), size) << what;
    for (const auto& h : list) EXPECT_TRUE(Live(h)) << what;
}

TEST_F(UIManagerTemplateTest, TheHudTemplateCarriesEveryReferenceAndStartsALevel) {
    Record().CurrentLevel = 7;
    Record().LevelToShow = 7;
    Record().TotalGoldCount = 1250;
    Record().TotalDiamondCount = 36;
    stageRows[6]["bullet"] = 6;
    stageRows[6]["star3"] = 3;
    ServeTables();
    eng::LogCapture log;
    UIManager& hud = LoadHudScene("7");
    EXPECT_EQ(log.Count("error"), 0) << log.Text();
    EXPECT_FALSE(log.Contains("UIManager in")) << log.Text();
    for (auto* h : {&hud.btn_Get, &hud.FirstGameMask, &hud.UIGirdObj, &hud.btn_Return, &hud.btn_Retry, &hud.btn_Box,
                    &hud.btn_Grenade, &hud.btn_Props, &hud.btn_Galting, &hud.btn_Next, &hud.BoxRedPoint, &hud.Bg,
                    &hud.BossBackImage, &hud.btn_AddCoin, &hud.btn_AddDiamond, &hud.LevelMessage})
        EXPECT_TRUE(Live(*h));
    for (bool set : {bool(Live(hud.EndlessIcon)), bool(Live(hud.BossHp)), bool(Live(hud.TopCoinText)),
                     bool(Live(hud.TopDiamondText)), bool(Live(hud.BossTimeText)), bool(Live(hud.GaltingTimeText)),
                     bool(Live(hud.GatlingCircle)), bool(Live(hud.LevelText)), bool(Live(hud.BoxImage)),
                     bool(Live(hud.LevelBg))})
        EXPECT_TRUE(set);
    ExpectAllSet(hud.bulletOnList, 10, "bulletOnList");
    ExpectAllSet(hud.bulletOffList, 10, "bulletOffList");
    ExpectAllSet(hud.bulletStarList, 10, "bulletStarList");
    ExpectAllSet(hud.PointList, 10, "PointList");
    std::vector<std::string> panels;
    for (const auto& panel : hud.PanelList) {
        panels.push_back(Live(panel)->name());
        EXPECT_FALSE(Live(panel)->activeInHierarchy()) << "a template never runs";
    }
    EXPECT_EQ(panels, (std::vector<std::string>{"VictoryPanel", "TipsPanel", "Tips2Panel", "OpenBoxRewardPanel",
                                                "RatePanel", "FailPanel", "HostageDiePanel", "RetryPanel",
                                                "ReturnPanel", "PassChapterPanel"}))
        << "found by the panel types' names";
    ASSERT_NE(eng::Find("PopUpWindows"), nullptr);
    // Each list's first slot has the row's parent, and all three rows move together.
    for (auto* list : {&hud.bulletOnList, &hud.bulletOffList, &hud.bulletStarList})
        EXPECT_EQ(Live(list->front())->parent()->transform().localPosition(), hud.pos6);

    hud.ShowAdBtn(true);
    hud.RefreshBullet(5);
    Draw("ricochet-level-hud.png");
    // The skip button's orange face in the rail on the right.
    EXPECT_EQ(FamilyAt({505, 410}), "orange");
    EXPECT_EQ(Live(hud.TopCoinText)->text, "1.25K");
}

TEST_F(UIManagerTemplateTest, TheVictoryTemplateRunsItsWholeSequence) {
    Record().CurrentLevel = 7;
    Record().LevelToShow = 7;
    Record().BossId = 1;
    Record().GetTotalStarCount = 8;
    Record().TotalGoldCount = 1250;
    Record().TotalDiamondCount = 36;
    Record().GetSilverBoxCountInLevel = 1;
    LoadHudScene("7");
    Shared().GetStarCount = 3;
    eng::LogCapture log;
    VictoryPanel& v = OpenVictory();
    EXPECT_EQ(v.gameObject().parent(), eng::Find("PopUpWindows"));
    for (bool set : {bool(Live(v.TopCoinText)), bool(Live(v.TopDiamondText)), bool(Live(v.VectoryWenZi)),
                     bool(Live(v.Star1)), bool(Live(v.Star2)), bool(Live(v.Star3)), bool(Live(v.Icon)),
                     bool(Live(v.CollectFill)), bool(Live(v.CurrentCollectText)), bool(Live(v.TotalCollectText)),
                     bool(Live(v.Name)), bool(Live(v.BoxImage)), bool(Live(v.BoxCount)), bool(Live(v.RewardImage)),
                     bool(Live(v.RewardCount)), bool(Live(v.Box1)), bool(Live(v.Key1)), bool(Live(v.CoinCountText)),
                     bool(Live(v.DiamondCountText)), bool(Live(v.btn_Refresh)), bool(Live(v.btn_Get)),
                     bool(Live(v.btn_Double)), bool(Live(v.DownObj)), bool(Live(v.FlyText)), bool(Live(v.StarTargetPos))})
        EXPECT_TRUE(set);
    ExpectAllSet(v.FlyStarList, 3, "FlyStarList");
    EXPECT_EQ(v.BoxList.size(), 3u);
    EXPECT_EQ(v.KeyList.size(), 3u);
    RunFrames(60 * 4);
    EXPECT_TRUE(Shown(v.DownObj));
    EXPECT_TRUE(Live(v.Box1)->gameObject().activeSelf());
    EXPECT_EQ(Live(v.FlyText)->GetComponent<eng::Text>()->text, "+3");
    Draw("ricochet-victory.png");
    // The collect-double button in the lower block, the title ribbon on top.
    EXPECT_EQ(FamilyAt({290, -575}), "green");
    EXPECT_EQ(FamilyAt({-300, 650}), "gold");

    // Collect: the coins fly from the reward into the HUD's counter, which counts up as they land.
    Shared().LastCoinCount = Record().TotalGoldCount;
    Release(v.btn_Get);
    EXPECT_EQ(Record().TotalGoldCount, 1357);
    RunFrames(90);
    EXPECT_EQ(Live(Hud().TopCoinText)->text, "1.36K");
    EXPECT_EQ(Shared().LastCoinCount, 1357);

    // Nothing the template names is missing but the posters, which come with the chapter art.
    for (const std::string& line : log.Lines())
        if (line.find("error") != std::string::npos) {
            EXPECT_NE(line.find("UI/Wanted"), std::string::npos) << line;
        }
}

TEST_F(UIManagerTemplateTest, TheDefeatAndExitTemplatesCarryEveryReference) {
    Record().CurrentLevel = 7;
    Record().TotalGoldCount = 1250;
    Record().TotalDiamondCount = 36;
    LoadHudScene("7");
    eng::LogCapture log;
    PanelManager& panels = *PanelManager::Instance();
    // Each screen opened alone, popped in, drawn, and closed again.
    auto show = [&](ComPanelType type, const char* file) -> PanelBase& {
        panels.PushPanel(type);
        PanelBase& panel = *panels.GetUI(type);
        EXPECT_EQ(panel.gameObject().parent(), eng::Find("PopUpWindows"));
        RunFrames(30);
        Draw(file);
        panels.PopPanel(ComPanelType::None);
        RunFrames(30);
        return panel;
    };

    auto& fail = static_cast<FailPanel&>(show(ComPanelType::FailPanel, "ricochet-fail.png"));
    for (bool set : {bool(Live(fail.btn_UseRocket)), bool(Live(fail.btn_Back)), bool(Live(fail.btn_Retry)),
                     bool(Live(fail.btn_Ad)), bool(Live(fail.Coin)), bool(Live(fail.Diamond))})
        EXPECT_TRUE(set);
    EXPECT_EQ(Live(fail.Coin)->text, "1250");
    EXPECT_EQ(FamilyAt({-300, 60}), "green") << "the pass button";

    auto& hostage = static_cast<HostageDiePanel&>(show(ComPanelType::HostageDiePanel, "ricochet-hostage.png"));
    for (bool set : {bool(Live(hostage.btn_Back)), bool(Live(hostage.btn_Retry)), bool(Live(hostage.btn_Ad)),
                     bool(Live(hostage.Coin)), bool(Live(hostage.Diamond))})
        EXPECT_TRUE(set);
    EXPECT_EQ(FamilyAt({-300, -50}), "green") << "the pass button";

    for (auto [type, file] : {std::pair{ComPanelType::RetryPanel, "ricochet-retry.png"},
                              std::pair{ComPanelType::ReturnPanel, "ricochet-return.png"}}) {
        auto& confirm = static_cast<ConfirmPanel&>(show(type, file));
        for (bool set : {bool(Live(confirm.btn_Close)), bool(Live(confirm.btn_No)), bool(Live(confirm.btn_Yes))})
            EXPECT_TRUE(set) << file;
        EXPECT_EQ(FamilyAt({290, -150}), "green") << file << ": YES";
    }
    EXPECT_EQ(log.Count("error"), 0) << log.Text();
}

TEST_F(UIManagerTemplateTest, TheTutorialMaskTakesTheTouchesUntilGotIt) {
    // Level 1 on the first run: its scene shows the mask and the guide; the level's touch routing
    // ignores touches over the UI, so the mask is what keeps the first shot for the Get button.
    Record().FirstGame = false;
    Record().CurrentLevel = 1;
    UIManager& hud = LoadHudScene("1");
    Live(hud.FirstGameMask)->SetActive(true);
    Live(hud.UIGirdObj)->SetActive(true);
    RunFrames(1);
    const eng::Vec2 field{360, 500};  // the middle of the play field, in screen pixels
    EXPECT_TRUE(eng::EventSystem::Current().IsOverUi(field));
    RunFrames(90);
    ASSERT_TRUE(Shown(hud.btn_Get));
    LevelManager().canFire = false;
    Release(hud.btn_Get);
    RunFrames(1);
    EXPECT_FALSE(eng::EventSystem::Current().IsOverUi(field));
    EXPECT_TRUE(LevelManager().canFire) << "the tutorial's button opens fire";
}

TEST_F(UIManagerTemplateTest, TheSpotlightClosesOnTheGetButtonAndOnlyItTakesTheTouch) {
    Record().FirstGame = false;
    Record().CurrentLevel = 1;
    UIManager& hud = LoadHudScene("1");
    eng::GameObject& mask = *Live(hud.FirstGameMask);
    mask.SetActive(true);
    Live(hud.UIGirdObj)->SetActive(true);
    // The hole opens over the whole screen when the mask starts, and the first frame closes it to
    // the button's size: half the diagonal of 440 x 140 canvas units, at two thirds of a pixel each.
    RunFrames(1);
    const Guide* guide = mask.GetComponent<Guide>();
    ASSERT_NE(guide, nullptr);
    const float buttonRadius = 0.5f * std::hypot(440.0f, 140.0f) * 2 / 3;
    EXPECT_NEAR(guide->Diameter(), buttonRadius, 0.5f);
    EXPECT_NEAR(guide->Current(), buttonRadius, 0.5f);
    const eng::UiMaterial* look = mask.GetComponent<eng::Image>()->material();
    ASSERT_NE(look, nullptr);
    EXPECT_NEAR(look->Get<float>("_Silder"), buttonRadius, 0.5f);

    RunFrames(90);
    ASSERT_TRUE(Shown(hud.btn_Get));
    Draw("tutorial_spotlight.png");
    // Dark around the hole, the backdrop's own colour through it (the Get button at canvas y -600).
    const eng::Rgba8 through = At({0, -760}), around = At({-450, 300});
    EXPECT_GT(int(through.r) + through.g + through.b, 2 * (int(around.r) + around.g + around.b))
        << "the hole lets the level show, the rest is darkened";

    LevelManager().canFire = false;
    Tap({-450, 300}); // on the darkened field, away from the button
    EXPECT_FALSE(LevelManager().canFire) << "a touch beside the button reaches nothing";
    EXPECT_TRUE(Shown(hud.FirstGameMask));
    Tap({0, -600}); // on the button, inside the hole
    RunFrames(10);
    EXPECT_TRUE(LevelManager().canFire) << "the framed button got the touch";
    EXPECT_FALSE(Shown(hud.FirstGameMask));
}

} // namespace

namespace {

// The box and shop screens are not built yet: the shipped HUD's buttons for them say so once each,
// however often they are pressed, and open nothing.
TEST_F(UIManagerTemplateTest, TheBoxAndShopButtonsReportTheirMissingScreensOnce) {
    UIManager& hud = LoadHudScene("3");
    eng::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        Press(hud.btn_Box);
        Press(hud.btn_AddCoin);
        Press(hud.btn_AddDiamond);
        RunFrames(1);
    }
    EXPECT_EQ(log.Count("no template \"BoxPanel\""), 1) << log.Text();
    EXPECT_EQ(log.Count("no template \"StorePanel\""), 1) << log.Text();
    EXPECT_EQ(PanelManager::Instance()->GetPanelPeek(), nullptr) << "nothing opened";
}

} // namespace
