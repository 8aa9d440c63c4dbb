/*
 * Follows toasts over time by sampling their panels between stretches of simulated seconds. Texts
 * go in through GameManager2 or the event center, and Of reads back height, alphas, scale and text
 * as one Look. The tests trace a single toast, then a second one sent during the rise or during
 * the fade, and finally both panel kinds side by side. SetUp has to start the game and add the two
 * panel templates before a toast is shown.
 */
#include "game/foundation/TipsPanel.h"

#include "FoundationUiFixture.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/Tips2Panel.h"

#include <gtest/gtest.h>

namespace {

class TipsPanelTest : public FoundationUiFixture {
protected:
    void SetUp() override {
        FoundationUiFixture::SetUp();
        manager = &StartGame();
        LoadUiScene("Level1");
        AddTemplateFile("Prefabs/UI/TipsPanel");
        AddTemplateFile("Prefabs/UI/Tips2Panel");
    }

    struct Look {
        float y, backdropAlpha, textAlpha, scale;
        std::string text;
    };
    Look Of(ComPanelType type) const {
        PanelBase* panel = manager->GetUI(type);
        EXPECT_NE(panel, nullptr);
        // A missing panel has already been recorded as a failure, so a Look of zeros and empty
        // text lets the test go on without dereferencing null.
        if (!panel) return {};
        const eng::GameObject& go = panel->gameObject();
        return {go.GetComponent<eng::RectTransform>()->anchoredPosition().y,
                go.GetComponentInChildren<eng::Image>()->color.a, go.GetComponentInChildren<eng::Text>()->color.a,
                go.transform().localScale().x, go.GetComponentInChildren<eng::Text>()->text};
    }

    PanelManager* manager = nullptr;
};

// The course of a toast: it rises from -750 to -500 in the first second, then drifts to -450 in
// half a second while both alphas go to 0. With the time scale at 0, these steps can't depend on
// scaled game time.
TEST_F(TipsPanelTest, AToastRisesThenFadesAwayInOneAndAHalfSecondsEvenWithTheGameStopped) {
    eng::Time::SetTimeScale(0); // a video is showing
    GameManager2::Instance()->ShowTips("Insufficient Coin!");
    Look look = Of(ComPanelType::TipsPanel);
    EXPECT_EQ(look.text, "Insufficient Coin!");
    EXPECT_FLOAT_EQ(look.y, -750);
    EXPECT_FLOAT_EQ(look.backdropAlpha, 0.5f);
    EXPECT_FLOAT_EQ(look.textAlpha, 1);
    EXPECT_FLOAT_EQ(look.scale, 1);
    EXPECT_TRUE(manager->panelBases.empty()) << "never on the stack";

    RunSeconds(0.5);
    // OutExpo at half time has covered 1 - 2^-5, about 0.97 of the way. Of 250 units that is some
    // 242, which puts the panel near -508.
    EXPECT_GT(Of(ComPanelType::TipsPanel).y, -520) << "OutExpo is nearly there half-way";
    RunSeconds(0.5);
    look = Of(ComPanelType::TipsPanel);
    EXPECT_FLOAT_EQ(look.y, -500);
    EXPECT_FLOAT_EQ(look.textAlpha, 1);
    RunSeconds(0.25);
    look = Of(ComPanelType::TipsPanel);
    EXPECT_LT(look.textAlpha, 1);
    EXPECT_GT(look.y, -500);
    // The scale doesn't take part in the fade. It stays 1 until the end and then goes to 0, which
    // hides the panel.
    EXPECT_FLOAT_EQ(look.scale, 1);
    RunSeconds(0.25);
    look = Of(ComPanelType::TipsPanel);
    EXPECT_FLOAT_EQ(look.y, -450);
    EXPECT_FLOAT_EQ(look.backdropAlpha, 0);
    EXPECT_FLOAT_EQ(look.textAlpha, 0);
    EXPECT_FLOAT_EQ(look.scale, 0);
}

TEST_F(TipsPanelTest, ASecondToastDuringTheRiseRestartsItWithTheNewText) {
    GameManager2::Instance()->ShowTips("No Box!");
    RunSeconds(0.6);
    // Through the event center, as the screens send their refusals.
    ComEventCenter::Broadcast(ComEventTypeEnum::ShowTips, std::string("No Key!"));
    Look look = Of(ComPanelType::TipsPanel);
    EXPECT_EQ(look.text, "No Key!");
    EXPECT_FLOAT_EQ(look.y, -750);
    // Had the first toast kept running, its fade would have ended 0.9 s after the second began,
    // and the panel would be hidden by now. Standing at -500 with scale 1 shows that the second
    // timeline replaced it.
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(Of(ComPanelType::TipsPanel).y, -500);
    EXPECT_FLOAT_EQ(Of(ComPanelType::TipsPanel).scale, 1);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Of(ComPanelType::TipsPanel).scale, 0);
}

TEST_F(TipsPanelTest, ASecondToastDuringTheFadeIsHiddenWhenTheEarlierFadeEnds) {
    GameManager2::Instance()->ShowTips("No Box!");
    RunSeconds(1.2);
    GameManager2::Instance()->ShowTips("No Key!");
    EXPECT_FLOAT_EQ(Of(ComPanelType::TipsPanel).scale, 1);
    // The first fade runs from 1.0 s to 1.5 s. The second toast came at 1.2 s, so this wait ends
    // at 1.499 s and the next one at 1.501 s, just on either side of the end.
    RunSeconds(0.299);
    EXPECT_FLOAT_EQ(Of(ComPanelType::TipsPanel).scale, 1);
    RunSeconds(0.002);
    Look look = Of(ComPanelType::TipsPanel);
    EXPECT_EQ(look.text, "No Key!");
    EXPECT_FLOAT_EQ(look.scale, 0) << "the earlier fade still hides the panel 0.5 s after it began";
    EXPECT_FLOAT_EQ(look.textAlpha, 0);
}

TEST_F(TipsPanelTest, BothKindsShowAtOnceAndTheSecondCarriesColouredLines) {
    const std::string fragment = "Insufficient Fragment,\nGo<color=#FFFE09> Capsule</color> Machine for merge";
    GameManager2::Instance()->ShowTips("ADs cooooling...");
    RunSeconds(0.3);
    GameManager2::Instance()->ShowTips2(fragment);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(Of(ComPanelType::TipsPanel).scale, 1);
    EXPECT_FLOAT_EQ(Of(ComPanelType::Tips2Panel).scale, 1);
    EXPECT_EQ(Of(ComPanelType::TipsPanel).text, "ADs cooooling...");
    EXPECT_EQ(Of(ComPanelType::Tips2Panel).text, fragment);
    const auto& lines = manager->GetUI(ComPanelType::Tips2Panel)->gameObject().GetComponentInChildren<eng::Text>()->Lines();
    ASSERT_EQ(lines.size(), 2u);
    // The break splits the text into two lines, and the colour tag splits the second into three
    // runs: "Go", " Capsule" and " Machine for merge".
    EXPECT_EQ(lines[1].size(), 3u) << "plain, coloured, plain";
    EXPECT_FALSE(manager->GetUI(ComPanelType::TipsPanel)->gameObject().GetComponentInChildren<eng::Image>()->raycastTarget)
        << "a toast blocks nothing";
}

} // namespace
