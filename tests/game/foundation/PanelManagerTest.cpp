/*
 * Drives the panel stack with probe panels that record each life-cycle call, then compares the
 * call order, the stack from bottom to top and the animated scales. Screens are pushed and popped,
 * toasts stay off the stack, and the shop takes the place of the top panel and later brings a
 * screen back. The manager persists while scenes come and go, so its stack, its found templates
 * and the shop's return state each have their own rule for a scene change. Delays and animations
 * are tested just before and just after their end.
 */
#include "game/foundation/PanelManager.h"

#include "FoundationUiFixture.h"
#include "game/foundation/PanelTemplateList.h"
#include "RecordingServices.h"
#include "engine/ui/PointerEventData.h"

#include <gtest/gtest.h>

namespace {

using T = ComPanelType;

class PanelManagerTest : public FoundationUiFixture {
protected:
    // The manager is fetched before the scene is loaded and stays valid, since it lives in the
    // persistent scene. The templates belong to the loaded scene, so a test that moves to another
    // scene adds what it needs there.
    void SetUp() override {
        FoundationUiFixture::SetUp();
        manager = &StartGame();
        LoadUiScene("Level1");
        for (T type : {T::VictoryPanel, T::FailPanel, T::StorePanel, T::RewardPanel, T::LoginRewardPanel})
            AddPanelTemplate(type);
    }

    // Lists labels from the bottom of the stack to the top, with "?" for a panel that has been
    // destroyed. The cast is unchecked, so this may be used only while each panel on the stack is
    // a ProbePanel.
    std::vector<std::string> Stack() const {
        std::vector<std::string> out;
        for (const auto& p : manager->panelBases) out.push_back(p.Get() ? static_cast<ProbePanel*>(p.Get())->label : "?");
        return out;
    }
    // These three readers do not check for null, so the type must already have a panel.
    float ContentScale(T type) const { return manager->GetUI(type)->Content()->transform().localScale().x; }
    float PanelScale(T type) const { return manager->GetUI(type)->transform().localScale().x; }
    float DimAlpha(T type) const {
        return manager->GetUI(type)->DimBackground()->GetComponent<eng::Image>()->color.a;
    }

    PanelManager* manager = nullptr;
};

TEST_F(PanelManagerTest, TheStackLivesForTheRunAndIsAbsentWhereNoSceneCarriesIt) {
    EXPECT_EQ(manager->gameObject().scene(), &engine->Scenes().Persistent());
    LoadUiScene("Level2");
    EXPECT_EQ(PanelManager::Instance(), manager);

    // Destroyed at once rather than at the end of a frame, so the next line already sees the
    // manager gone. The member pointer dangles from here on.
    eng::DestroyAtOnce(&manager->gameObject());
    EXPECT_EQ(PanelManager::Instance(), nullptr) << "no empty stand-in is made";
    EXPECT_EQ(eng::Find("Velkor Single ofPanelManager"), nullptr);
}

TEST_F(PanelManagerTest, PushPausesTheTopAndPopResumesItWithThePopInAndTheShrink) {
    manager->PushPanel(T::VictoryPanel);
    manager->PushPanel(T::FailPanel);
    // The old top is paused before the new panel is set up and entered.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"VictoryPanel.Create", "VictoryPanel.Enter", "VictoryPanel.Pause",
                                                 "FailPanel.Create", "FailPanel.Enter"}));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"VictoryPanel", "FailPanel"}));
    EXPECT_EQ(manager->LastPanelType, T::FailPanel);
    PanelBase* fail = manager->GetUI(T::FailPanel);
    EXPECT_EQ(fail->gameObject().parent(), popUps);

    // The pop-in: panel at scale 1, content from 0, dim background fading in, 0.2 s.
    EXPECT_FLOAT_EQ(PanelScale(T::FailPanel), 1);
    EXPECT_FLOAT_EQ(ContentScale(T::FailPanel), 0);
    RunSeconds(0.1);
    // Half-way through the 0.2 s the content is already larger than its final size. With the usual
    // OutBack constant of 1.70158 it stands near 1.09.
    EXPECT_GT(ContentScale(T::FailPanel), 1) << "OutBack overshoots half-way";
    EXPECT_GT(DimAlpha(T::FailPanel), 0);
    // 0.1 + 0.099 s stops one millisecond short of the end, where the fade must still be below its
    // final alpha of 210/255, about 0.8235. The next millisecond completes it.
    RunSeconds(0.099);
    EXPECT_LT(DimAlpha(T::FailPanel), 210.0f / 255.0f);
    RunSeconds(0.001);
    EXPECT_FLOAT_EQ(ContentScale(T::FailPanel), 1);
    EXPECT_FLOAT_EQ(DimAlpha(T::FailPanel), 0.8235294f);

    Calls().clear();
    // None stands for whatever panel is on top.
    manager->PopPanel(T::None);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"FailPanel.Exit", "VictoryPanel.Resume"}));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"VictoryPanel"}));
    RunSeconds(0.199);
    EXPECT_FLOAT_EQ(PanelScale(T::FailPanel), 1) << "hidden only when the shrink ends";
    RunSeconds(0.001);
    EXPECT_FLOAT_EQ(ContentScale(T::FailPanel), 0);
    EXPECT_FLOAT_EQ(DimAlpha(T::FailPanel), 0);
    EXPECT_FLOAT_EQ(PanelScale(T::FailPanel), 0);
    // Closing hides the panel through its scale of 0, which is why a later push can reuse the same
    // object without a second Create.
    EXPECT_TRUE(fail->gameObject().activeSelf()) << "a closed panel stays active";

    // Pushed again: the same object, set up once, entered again.
    Calls().clear();
    manager->PushPanel(T::FailPanel);
    EXPECT_EQ(manager->GetUI(T::FailPanel), fail);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"VictoryPanel.Pause", "FailPanel.Enter"}));
}

TEST_F(PanelManagerTest, APanelShownAgainWhileItShrinksIsNotHiddenByTheEarlierShrink) {
    manager->PushPanel(T::FailPanel);
    RunSeconds(0.3);
    manager->PopPanel(T::None);
    // The shrink is half done when the panel is pushed again. The following 0.3 s outlast both the
    // 0.1 s left of the shrink and the new 0.2 s pop-in, so a shrink that was not cancelled would
    // have set the panel's scale to 0 by then.
    RunSeconds(0.1);
    manager->PushPanel(T::FailPanel);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(PanelScale(T::FailPanel), 1);
    EXPECT_FLOAT_EQ(ContentScale(T::FailPanel), 1);
}

TEST_F(PanelManagerTest, TheShopReplacesTheTopAndBringsBackTheLastScreenWhenItCloses) {
    struct Case {
        const char* name;
        std::vector<T> before;
        std::vector<std::string> stackWithShop;
        std::vector<std::string> stackAfterReturn;
    };
    // In the first row FailPanel leaves, the shop sits on VictoryPanel, and FailPanel returns. In
    // the second the reward leaves, but a reward does not count as the last screen, so
    // VictoryPanel is pushed a second time on top of itself. With nothing below the shop there is
    // nothing to bring back.
    const Case cases[] = {
        {"two screens", {T::VictoryPanel, T::FailPanel}, {"VictoryPanel", "StorePanel"}, {"VictoryPanel", "FailPanel"}},
        {"a reward over a screen",
         {T::VictoryPanel, T::RewardPanel},
         {"VictoryPanel", "StorePanel"},
         {"VictoryPanel", "VictoryPanel"}},
        {"an empty stack", {}, {"StorePanel"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one manager, so the previous row's panels and return state are dropped
        // before the new scene and its templates are set up.
        manager->ClearAll();
        LoadUiScene("Shop");
        for (T type : {T::VictoryPanel, T::FailPanel, T::StorePanel, T::RewardPanel}) AddPanelTemplate(type);
        for (T type : c.before) manager->PushPanel(type);
        Calls().clear();
        manager->PushPanel(T::StorePanel);
        EXPECT_EQ(Stack(), c.stackWithShop);
        // The flag tells that the shop replaced something and a screen is due back. It stays down
        // when the shop opens on an empty stack.
        EXPECT_EQ(manager->open, !c.before.empty());
        if (!c.before.empty()) {
            EXPECT_EQ(Calls().front(), std::string(ComPanelTypeName(c.before.back())) + ".Exit") << "the top goes at once";
            EXPECT_EQ(Calls().at(1), "VictoryPanel.Pause") << "the screen below is paused (again)";
        }

        Calls().clear();
        manager->PopPanel(T::StorePanel);
        EXPECT_FALSE(manager->open);
        if (!c.before.empty()) {
            EXPECT_EQ(Calls().at(1), "VictoryPanel.Resume") << "resumed at once";
        }
        // Two steps straddle the 0.03 s delay: 0.029 s is too early and 0.031 s is past it. Until
        // then just the resumed screen is on the stack.
        RunSeconds(0.029);
        EXPECT_EQ(Stack().size(), c.before.empty() ? 0u : 1u) << "the return waits 0.03 s of game time";
        RunSeconds(0.002);
        EXPECT_EQ(Stack(), c.stackAfterReturn);
    }
}

TEST_F(PanelManagerTest, ToastsStayBesideTheStackAndCloseButtonsOnAnEmptyStackDoNothing) {
    AddPanelTemplate(T::TipsPanel, false, "Toast");
    // A pop on an empty stack must return without calling any panel.
    manager->PopPanel(T::None);
    EXPECT_TRUE(Calls().empty());

    manager->PushPanel(T::VictoryPanel);
    manager->PushTips(T::TipsPanel);
    EXPECT_EQ(Calls().back(), "Toast.Enter");
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "VictoryPanel.Pause"), 0) << "a toast pauses nothing";
    manager->PopPanel(T::None);
    EXPECT_EQ(Calls().back(), "VictoryPanel.Exit") << "the close button closes the screen, not the toast";
    EXPECT_TRUE(manager->panelBases.empty());
}

TEST_F(PanelManagerTest, ClearAllForgetsTheStackTheShopsReturnAndTheOpenShop) {
    manager->PushPanel(T::VictoryPanel);
    manager->PushPanel(T::FailPanel);
    manager->PushPanel(T::StorePanel);
    // Set by hand, so that the check below shows ClearAll lowering it.
    GameManager2::Instance()->isOpenStorePanel = true;
    PanelBase* victory = manager->GetUI(T::VictoryPanel);

    manager->ClearAll();
    EXPECT_TRUE(manager->panelBases.empty());
    EXPECT_TRUE(manager->panelDict.empty());
    EXPECT_EQ(manager->LastPanelType, T::None);
    EXPECT_FALSE(manager->open);
    EXPECT_FALSE(GameManager2::Instance()->isOpenStorePanel) << "no shop can be open on an empty stack";

    manager->PushPanel(T::VictoryPanel);
    EXPECT_NE(manager->GetUI(T::VictoryPanel), victory) << "the next push makes a new panel";
}

TEST_F(PanelManagerTest, AMissingTemplateIsReportedAndLookedForAgain) {
    manager->PushPanel(T::VictoryPanel);
    eng::LogCapture log;
    // The template must be found before the top is touched. Pausing first would leave VictoryPanel
    // paused with nothing above it.
    manager->PushPanel(T::CapsulePanel);
    EXPECT_TRUE(log.Contains("no template \"CapsulePanel\""));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"VictoryPanel"}));
    EXPECT_EQ(manager->LastPanelType, T::VictoryPanel) << "a failed push changes nothing";
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "VictoryPanel.Pause"), 0);
    EXPECT_EQ(manager->GetPanel(T::CapsulePanel), nullptr);

    // A failed search is not remembered, so a template added later is found by the next push.
    AddPanelTemplate(T::CapsulePanel);
    manager->PushPanel(T::CapsulePanel);
    EXPECT_EQ(Stack().back(), "CapsulePanel");
}

TEST_F(PanelManagerTest, AListOfTemplateFilesServesWhatTheScenesOwnListLacks) {
    auto* files = eng::CreateObject("RewardPanels")->AddComponent<PanelTemplateList>();
    // The bad entry stands first to show that a file that fails to load does not keep the next one
    // from being used.
    files->templates = {"Prefabs/UI/NoSuchPanel", "Prefabs/UI/TipsPanel"};
    eng::LogCapture log;
    manager->PushPanel(T::VictoryPanel);
    EXPECT_FALSE(log.Contains("NoSuchPanel")) << "the scene's own list comes first: no file is read for it";
    manager->PushPanel(T::TipsPanel);
    ASSERT_NE(manager->GetPanelPeek(), nullptr);
    // The name is compared because this panel comes from a file and need not be a ProbePanel.
    EXPECT_EQ(manager->GetPanelPeek()->gameObject().name(), "TipsPanel(Clone)");
    EXPECT_TRUE(log.Contains("NoSuchPanel")) << "a file that does not load is said and left out";
}

TEST_F(PanelManagerTest, TemplatesFoundOnceServeTheRunAndEachSceneMakesItsOwnPanels) {
    manager->PushPanel(T::VictoryPanel);
    LoadUiScene("Main");
    // Has the same type as the template found in Level1 but another label, so the label of the new
    // panel tells which template made it.
    AddPanelTemplate(T::VictoryPanel, false, "OtherVictory");
    manager->ClearAll();
    manager->PushPanel(T::VictoryPanel);
    PanelBase* shown = manager->GetPanelPeek();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(static_cast<ProbePanel*>(shown)->label, "VictoryPanel") << "the first scene's template wins";
    EXPECT_EQ(shown->gameObject().scene(), engine->Scenes().ActiveScene());
    EXPECT_EQ(shown->gameObject().parent(), popUps);
}

TEST_F(PanelManagerTest, SetUpRunsOnceBeforeTheFirstEnterAndOnceSkipsTheEnter) {
    manager->PushPanel(T::RewardPanel); // finds "PopUpWindows"
    manager->ClearAll();
    Calls().clear();
    popUps->SetActive(false); // panels made now cannot wake under it
    // The second argument is the "once" flag: the panel is set up and put on the stack, but Enter
    // is not called. Create is recorded although the panel cannot wake under the inactive parent,
    // so set-up does not depend on waking.
    manager->PushPanel(T::VictoryPanel, true);
    EXPECT_FALSE(manager->GetUI(T::VictoryPanel)->gameObject().activeInHierarchy());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"VictoryPanel.Create"}));
    manager->PushPanel(T::FailPanel);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"VictoryPanel.Create", "VictoryPanel.Pause", "FailPanel.Create",
                                                 "FailPanel.Enter"}));
    // Switching the parent on lets the panels wake now, which must not run their set-up a second
    // time.
    popUps->SetActive(true);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "FailPanel.Create"), 1);

    Calls().clear();
    // With the flag set nothing is removed: the top gets a Resume and both panels stay.
    manager->PopPanel(T::None, true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"FailPanel.Resume"})) << "once: only the top's resume";
    EXPECT_EQ(Stack().size(), 2u);
}

TEST_F(PanelManagerTest, AClickOnTheDimBackgroundClosesTheTopPanel) {
    AddPanelTemplate(T::SetPanel, true);
    manager->PushPanel(T::VictoryPanel);
    manager->PushPanel(T::SetPanel);
    eng::PointerEventData click;
    // The click goes straight to the button, so no pointer position or hit test is involved.
    manager->GetUI(T::SetPanel)->DimBackground()->GetComponent<eng::Button>()->OnPointerClick(click);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"VictoryPanel"}));
    EXPECT_EQ(Calls().back(), "VictoryPanel.Resume");
}

TEST_F(PanelManagerTest, LoadSceneSendsTheLevelStartAndReplacesTheSceneAfterItsDelay) {
    std::vector<std::string> levelStarts;
    eng::GameObject* catalogue = eng::CreateObject("Catalogue");
    catalogue->AddComponent<RecordingCatalogue>()->calls = &levelStarts;
    // The catalogue must survive the scene changes below to record the later level starts as well.
    eng::MarkPersistent(catalogue);
    SaveDataCom::Instance().CurrentLevel = 17;
    engine->Scenes().RegisterBuilder("Main", [](eng::Scene&) {});
    manager->PushPanel(T::VictoryPanel);
    // The shop replaces VictoryPanel, which leaves the shop alone on the stack with a return to
    // VictoryPanel pending.
    manager->PushPanel(T::StorePanel);
    GameManager2::Instance()->isOpenStorePanel = true;

    manager->LoadScene("Main", 0.3f);
    // The level start goes out at the call itself, before the delay of 0.3 s has begun to run
    // down.
    EXPECT_EQ(levelStarts, std::vector<std::string>{"levelstart:17"});
    RunSeconds(0.299);
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), "Level1");
    EXPECT_EQ(Stack(), std::vector<std::string>{"StorePanel"});
    RunSeconds(0.001);
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), "Main");
    EXPECT_TRUE(manager->panelBases.empty());
    EXPECT_TRUE(manager->panelDict.empty());
    // Unlike ClearAll, a scene load empties the stack but keeps the pending return and the last
    // panel type.
    EXPECT_TRUE(manager->open) << "the shop's return survives the scene change";
    EXPECT_EQ(manager->LastPanelType, T::VictoryPanel);
    EXPECT_FALSE(GameManager2::Instance()->isOpenStorePanel);

    eng::LogCapture log;
    manager->LoadScene("Level999", 0.3f);
    manager->LoadScene("Level999", 0.3f); // a second press: both loads run, in order
    // Level1 is made active first, so finding Main afterwards shows that a load of an unknown
    // scene ends in Main. Each of the two presses sent its own level start, which makes three with
    // the earlier one.
    LoadUiScene("Level1");
    RunSeconds(0.31);
    EXPECT_TRUE(log.Contains("no scene \"Level999\""));
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), "Main");
    EXPECT_EQ(levelStarts.size(), 3u);
}

TEST_F(PanelManagerTest, TheSharedStateShowsToastsAndTheLoginRewardThroughTheStack) {
    AddPanelTemplate(T::TipsPanel, false, "Toast");
    AddPanelTemplate(T::Tips2Panel, false, "Toast2");
    GameManager2& shared = *GameManager2::Instance();
    shared.ShowTips("No Key!");
    EXPECT_EQ(TipsPanel::tipsStr, "No Key!");
    EXPECT_EQ(Calls().back(), "Toast.Enter");
    shared.ShowTips2("No network");
    EXPECT_EQ(Tips2Panel::tipsStr, "No network");
    EXPECT_EQ(Calls().back(), "Toast2.Enter");
    // Both toasts were entered without going on the stack, whereas the login reward below is
    // pushed like a screen.
    EXPECT_TRUE(manager->panelBases.empty());

    AddPanelTemplate(T::LoginRewardPanel);
    GameManager2::CheckShowLoginRewardPanel(); // a first start of a new day
    EXPECT_EQ(Stack(), (std::vector<std::string>{"LoginRewardPanel"}));
}

} // namespace
