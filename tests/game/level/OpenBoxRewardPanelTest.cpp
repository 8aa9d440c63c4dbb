// The chapter box on its shipped template, in a level scene made from the shipped HUD: the
// opening, the reveal, the two claims and the victory screen after them.
#include "game/level/OpenBoxRewardPanel.h"

#include <gtest/gtest.h>

#include "UIManagerTemplateFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "game/foundation/ComAudio.h"

namespace {

// The screen's buttons on the 1080 x 1920 canvas (origin at the centre, y up).
constexpr eng::Vec2 GetButton{0, -520};
constexpr eng::Vec2 DoubleButton{0, -330};

// The list lives outside the fixture because the listener is a plain function pointer and can't
// capture one. It therefore outlasts a test, and SetUp has to empty it.
std::vector<std::pair<int, bool>>& CoinFlights() {
    static std::vector<std::pair<int, bool>> flights;
    return flights;
}

class OpenBoxRewardPanelTest : public UIManagerTemplateFixture {
protected:
    void SetUp() override {
        UIManagerTemplateFixture::SetUp();
        CoinFlights().clear();
        ComEventCenter::AddListener(ComEventTypeEnum::FlyCoinTween,
                                    +[](int count, bool single) { CoinFlights().emplace_back(count, single); });
        // A known start for every sum below: one plain claim ends at 600, a doubled one at 1100.
        Record().TotalGoldCount = 100;
        Record().WatchAdCount = 0;
        Record().AdTaskCD = false;
    }

    // The win of the tenth shown level: its scene, and the box pushed as the hero's end pushes it.
    OpenBoxRewardPanel& OpenBox() {
        // Both levels are set before the scene loads, because loading the HUD is what marks the
        // box level. The sound service is added before the push, so that the box finds it when it
        // opens.
        Record().LevelToShow = 10;
        Record().CurrentLevel = 10;
        LoadHudScene("10");
        EXPECT_TRUE(Shared().openBox) << "the HUD marks the tenth level";
        audio = eng::CreateObject("Audio")->AddComponent<ComAudio>();
        PanelManager::Instance()->PushPanel(ComPanelType::OpenBoxRewardPanel);
        calls.clear();
        return Box();
    }
    static OpenBoxRewardPanel& Box() {
        // The result is dereferenced unchecked, so call this while the box is on the panel stack.
        return *static_cast<OpenBoxRewardPanel*>(PanelManager::Instance()->GetUI(ComPanelType::OpenBoxRewardPanel));
    }
    // The opening (1.5 s) and the second after it.
    void Open() { RunFrames(60 * 5 / 2 + 2); }

    // Without the test for a top panel, an empty stack and an absent panel would compare equal,
    // null to null.
    static bool OnTop(ComPanelType type) {
        PanelBase* top = PanelManager::Instance()->GetPanelPeek();
        return top && top == PanelManager::Instance()->GetUI(type);
    }
    // Counts the sources holding the clip now, not the plays: a source that has since been given
    // another clip drops out.
    int Played(AudioType type) const {
        int n = 0;
        for (const auto& source : audio->effects)
            if (Live(source) && Live(source)->clip() == "Audio/" + std::string(AudioTypeName(type))) ++n;
        return n;
    }

    // Null until OpenBox sets it, so Played needs OpenBox first.
    ComAudio* audio = nullptr;
};

TEST_F(OpenBoxRewardPanelTest, TheButtonsComeOnlyASecondAfterTheBoxHasOpened) {
    OpenBoxRewardPanel& box = OpenBox();
    eng::Animator* animator = Live(box.BoxAnimator);
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("ChapterBox"));
    // The times below rest on this length: 1.5 s of opening and 1 s of waiting put the buttons at
    // 2.5 s.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).length, 1.5f, 0.01f);

    RunFrames(30);
    Tap(GetButton);
    Tap(DoubleButton);
    EXPECT_EQ(Played(AudioType::GainBox03), 0);
    RunFrames(30);  // 1.07 s: the lid has burst with its sound
    EXPECT_EQ(Played(AudioType::GainBox03), 1);
    Draw("ricochet-chapter-box-opening.png");
    RunFrames(60);  // 2.07 s: opened, the second after it running
    EXPECT_TRUE(box.openFinish);
    Tap(GetButton);
    Tap(DoubleButton);
    // The gold shows that Get did nothing in either phase, and the missing modal that Double
    // started no video.
    EXPECT_EQ(Record().TotalGoldCount, 100);
    EXPECT_FALSE(Overlay().IsModalActive());
    for (const auto* hidden : {&box.btn_Double, &box.btn_Get, &box.CoinImage, &box.Effect1, &box.Effect2})
        EXPECT_FALSE(Shown(*hidden));
    EXPECT_TRUE(Live(box.BoxAnimator)->gameObject().activeSelf());

    RunFrames(30);  // 2.57 s
    for (const auto* shown : {&box.btn_Double, &box.btn_Get, &box.CoinImage, &box.Effect1, &box.Effect2})
        EXPECT_TRUE(Shown(*shown));
    EXPECT_FALSE(Live(box.BoxAnimator)->gameObject().activeSelf());
    EXPECT_EQ(Played(AudioType::GainBox03), 1) << "once";
    // The coins count up under the coin as it shows.
    const eng::Text* count = Live(box.CoinCount);
    ASSERT_NE(count, nullptr);
    // Caught on its way up: the text is a plain number still below 500, and 40 frames later it has
    // arrived.
    EXPECT_LT(std::stoi(count->text), OpenBoxRewardPanel::CoinReward);
    RunFrames(40);
    EXPECT_EQ(count->text, "500");
    Draw("ricochet-chapter-box.png");
    // The green double button, the coin in the middle.
    EXPECT_EQ(FamilyAt({280, -345}), "green");
    EXPECT_EQ(FamilyAt({-50, 290}), "gold");
}

TEST_F(OpenBoxRewardPanelTest, CollectPaysFiveHundredOnceAndTheVictoryScreenFollows) {
    OpenBox();
    Open();
    Tap(GetButton);
    // The second tap must find the claim spent; paid twice, the gold would be 1100.
    Tap(GetButton);
    EXPECT_EQ(Record().TotalGoldCount, 600);
    EXPECT_EQ(Shared().GetCoinCount, 500);
    EXPECT_EQ(CoinFlights(), (std::vector<std::pair<int, bool>>{{500, true}})) << "one flight, from the centre";
    // The coins are paid at once, but the next screen waits 0.1 s.
    EXPECT_EQ(PanelManager::Instance()->GetUI(ComPanelType::VictoryPanel), nullptr);
    RunFrames(4);  // 0.1 s after the claim
    EXPECT_TRUE(OnTop(ComPanelType::VictoryPanel));
    EXPECT_EQ(PanelManager::Instance()->panelBases.size(), 1u) << "the box closed";
    ASSERT_TRUE(FileRecord());
    EXPECT_EQ(FileRecord()->TotalGoldCount, 600) << "the victory screen's opening saves the box's coins";
}

TEST_F(OpenBoxRewardPanelTest, TheDoubleAfterAVideo) {
    struct Case {
        const char* name;
        bool refused;
        bool collectBeforeTheGrant;
        int coins;
    } cases[] = {
        {"watched", false, false, 1000},
        {"collected between the close and the grant", false, true, 500},
        {"refused, then collected", true, false, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The plus signs turn both lambdas into function pointers of one type, which gives the
        // conditional its type.
        SetVideo(c.refused ? +[](eng::VideoAdSettings& s) { s.available = false; }
                           : +[](eng::VideoAdSettings& s) { s.available = true; });
        Record().TotalGoldCount = 100;
        CoinFlights().clear();
        OpenBox();
        Open();
        Tap(DoubleButton);
        if (c.refused) {
            // A refused video leaves the box open, so Get still pays the single 500.
            EXPECT_TRUE(Called("tips:ADs cooooling..."));
            Tap(GetButton);
        } else {
            // Time is stopped by hand so that the check for 1.0 proves that the end of the video
            // sets it running again.
            eng::Time::SetTimeScale(0);
            WatchVideo();
            engine->Queue().Drain();
            // This has to fall between the drained close and the next frame, which brings the
            // grant. The late grant must then add nothing: 500 in all, not 1500.
            if (c.collectBeforeTheGrant) Release(Box().btn_Get);
            RunFrames(1);
            EXPECT_EQ(eng::Time::timeScale(), 1.0f);
        }
        RunFrames(6);
        EXPECT_EQ(Record().TotalGoldCount, 100 + c.coins);
        EXPECT_EQ(Shared().GetCoinCount, c.coins);
        EXPECT_EQ(CoinFlights(), (std::vector<std::pair<int, bool>>{{c.coins, true}}));
        EXPECT_TRUE(OnTop(ComPanelType::VictoryPanel));
    }
    // The counts run over all three cases: the refused click is sent too, while a success is sent
    // for the two watched videos, even where Get had already paid.
    EXPECT_EQ(Sent("ClickAdButton", R"({"name":"ClickBoxRewardDouble"})"), 3);
    EXPECT_EQ(Sent("ShowAdVideoSuccess", R"({"name":"ClickBoxRewardDouble"})"), 2);
    EXPECT_TRUE(First("GetAdVideoReward").empty()) << "the box's grant sends no reward event";
    EXPECT_EQ(Record().WatchAdCount, 0) << "nor counts for the daily ad task";
}

} // namespace
