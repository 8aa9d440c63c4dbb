// The seven-day sign-in on its shipped template: the day's claim, the doubled claim after a
// video, the cells' dimming and today marker, and a new cycle after the seventh day.
#include "game/rewards/DailyPanel.h"

#include "RewardScreensFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rewards/SignInRules.h"

namespace {

// The listener in SetUp is a captureless lambda turned into a plain function pointer, so it cannot
// reach a fixture member and writes to this static list instead. The list outlives a single test,
// which is why SetUp empties it.
std::vector<bool>& RedPoints() {
    static std::vector<bool> notices;
    return notices;
}

class DailyPanelTest : public RewardScreensFixture {
protected:
    void SetUp() override {
        RewardScreensFixture::SetUp();
        RedPoints().clear();
        ComEventCenter::AddListener(ComEventTypeEnum::SetRedPoint, +[](bool on) { RedPoints().push_back(on); });
        SetVideo(+[](eng::VideoAdSettings& s) { s.available = true; });
    }
    // A new visit of the menu, so the screen is created afresh.
    DailyPanel& Open() {
        OpenMenu({"Prefabs/UI/DailyPanel"});
        return Push<DailyPanel>(ComPanelType::DailyPanel);
    }
    // The index is checked by at(), so a panel with fewer than seven cells throws here instead of
    // reading past the end.
    static eng::GameObject* Cell(DailyPanel& panel, int i) { return Live(panel.SignInItem.at(i)); }
    // Judges by the alpha of the cell's background image: below 0.7 counts as dimmed, so the exact
    // shade may change without breaking the tests.
    static bool Dimmed(DailyPanel& panel, int i) {
        return Cell(panel, i)->Find("bg")->GetComponent<eng::Image>()->color.a < 0.7f;
    }
    static bool Today(DailyPanel& panel, int i) { return Cell(panel, i)->Find("bg/daybg/today")->activeSelf(); }
    // Adds up the markers over all seven cells, so a test can tell "one and no other" or "none",
    // which a look at a single cell cannot.
    static int TodayCount(DailyPanel& panel) {
        int n = 0;
        for (int i = 0; i < SignInRules::Days; ++i) n += Today(panel, i);
        return n;
    }
};

TEST_F(DailyPanelTest, TheCellsAreTheSevenDaysWithTheirRewards) {
    DailyPanel& panel = Open();
    ASSERT_EQ(panel.SignInItem.size(), static_cast<std::size_t>(SignInRules::Days));
    for (int i = 0; i < SignInRules::Days; ++i) {
        SCOPED_TRACE(i);
        // The expected values come from the rules themselves, so this checks that the screen
        // agrees with them. The amounts are pinned in DailyRewardsTest.cpp.
        const SignInReward reward = SignInRules::RewardFor(i);
        eng::GameObject* amount = Cell(panel, i)->Find("bg/Amount");
        ASSERT_NE(amount, nullptr);
        EXPECT_EQ(amount->GetComponent<eng::Text>()->text, std::to_string(reward.amount));
        const std::string icon = Cell(panel, i)->Find("bg/daybg/icon")->GetComponent<eng::Image>()->sprite;
        EXPECT_EQ(icon, reward.currency == Currency::Coins ? "UI/Icons/coin" : "UI/Icons/diamond");
    }
}

TEST_F(DailyPanelTest, TheFirstDayPaysOnceAndTheDayIsThenClaimed) {
    Record().TotalGoldCount = 0;
    DailyPanel& panel = Open();
    EXPECT_TRUE(panel.CanSignIn);
    EXPECT_EQ(TextOf(panel.DayText), "Day-1");
    EXPECT_TRUE(Shown(panel.btn_SignIn));
    EXPECT_TRUE(Shown(panel.btn_Double));
    EXPECT_FALSE(Shown(panel.text_Welcome));
    EXPECT_TRUE(Today(panel, 0));
    EXPECT_EQ(TodayCount(panel), 1);

    // The count of claims goes from 0 to 1, and the screen redraws from it at once: cell 0 dims
    // and the today marker moves to cell 1, though the next claim has to wait for a new day.
    Tap(panel.btn_SignIn);
    EXPECT_EQ(Record().TotalGoldCount, 150);
    EXPECT_EQ(Record().SignInTimes, 1);
    EXPECT_EQ(Record().LastSignInDay, clock.Now());
    EXPECT_EQ(Flights(), (std::vector<Flight>{{false, 150, true}})) << "one coin flight from the centre";
    EXPECT_EQ(RedPoints(), std::vector<bool>{false});
    EXPECT_TRUE(Dimmed(panel, 0));
    EXPECT_FALSE(Dimmed(panel, 1));
    EXPECT_FALSE(Today(panel, 0));
    EXPECT_TRUE(Today(panel, 1));
    EXPECT_FALSE(Shown(panel.btn_SignIn));
    EXPECT_FALSE(Shown(panel.btn_Double));
    EXPECT_TRUE(Shown(panel.text_Welcome));

    // Tap invokes the listener's events without asking whether the button is shown, so these
    // presses are made on hidden buttons. Neither may pay or open a video.
    Tap(panel.btn_SignIn);
    Tap(panel.btn_Double);
    EXPECT_FALSE(Overlay().IsModalActive()) << "a claimed day asks for no video";
    EXPECT_EQ(Record().TotalGoldCount, 150);

    clock.Advance(24 * 3600);
    DailyPanel& tomorrow = Open();
    EXPECT_TRUE(tomorrow.CanSignIn);
    EXPECT_EQ(TextOf(tomorrow.DayText), "Day-2");
    EXPECT_TRUE(Dimmed(tomorrow, 0));
    EXPECT_TRUE(Today(tomorrow, 1));
}

TEST_F(DailyPanelTest, TheDoubledClaimAfterAVideo) {
    struct Case {
        const char* name;
        bool plainClaimBeforeTheGrant;
        int diamonds;
        int adCount;
    } cases[] = {
        {"watched", false, 20, 1},
        {"claimed plainly between the close and the grant", true, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record carries over from one case to the next, so each case sets every value it
        // depends on. A last sign-in 86400 seconds back makes today claimable.
        Record().SignInTimes = 5;  // day 6: 10 diamonds
        Record().LastSignInDay = clock.Now().AddSeconds(-86400);
        Record().TotalDiamondCount = 0;
        Record().WatchAdCount = 0;
        Record().AdTaskCD = false;
        DailyPanel& panel = Open();
        Tap(panel.btn_Double);
        ASSERT_TRUE(Overlay().IsModalActive());
        RunFrames(40);
        // The grant comes in a later frame than the close, so a press made before the next
        // RunFrames falls between the two. In the second case that press pays the plain 10 and
        // closes the day. The grant then finds nothing to double, and the total stays at 10
        // instead of 20 or 30.
        Overlay().PressClose();
        if (c.plainClaimBeforeTheGrant) Tap(panel.btn_SignIn);
        RunFrames(2);
        EXPECT_EQ(Record().TotalDiamondCount, c.diamonds);
        EXPECT_EQ(Record().SignInTimes, 6);
        EXPECT_EQ(Record().WatchAdCount, c.adCount) << "a grant that pays nothing counts no video";
        RunFrames(60);  // past the double-tap guard
    }
}

TEST_F(DailyPanelTest, AfterTheSeventhDayTheCycleStartsAgain) {
    // Six claims made means cells 0 to 5 are dimmed and the seventh day, 30 diamonds, is open.
    Record().SignInTimes = 6;
    Record().LastSignInDay = clock.Now().AddSeconds(-86400);
    DailyPanel& day7 = Open();
    EXPECT_EQ(TextOf(day7.DayText), "Day-7");
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(Dimmed(day7, i)) << i;
    Tap(day7.btn_SignIn);
    EXPECT_EQ(Flights(), (std::vector<Flight>{{true, 30, true}}));
    EXPECT_EQ(Record().SignInTimes, 7);
    // The count is now 7, which as a cell index would lie one past the last cell, 6.
    EXPECT_EQ(TodayCount(day7), 0) << "no eighth cell";

    clock.Advance(24 * 3600);
    DailyPanel& day1 = Open();
    // Opening the screen on the new day is enough to turn the stored 7 into 0; no claim has been
    // made yet.
    EXPECT_EQ(Record().SignInTimes, 0);
    EXPECT_EQ(TextOf(day1.DayText), "Day-1");
    for (int i = 0; i < SignInRules::Days; ++i) EXPECT_FALSE(Dimmed(day1, i)) << i;
    EXPECT_TRUE(Today(day1, 0));
}

TEST_F(DailyPanelTest, ABrokenStoredDayLeavesTheCellsAlone) {
    Record().SignInTimes = -3;
    OpenMenu({"Prefabs/UI/DailyPanel"});
    // The capture starts after the menu has loaded, so the text searched below comes from opening
    // the panel.
    eng::LogCapture log;
    DailyPanel& panel = Push<DailyPanel>(ComPanelType::DailyPanel);
    EXPECT_EQ(TodayCount(panel), 0);
    for (int i = 0; i < SignInRules::Days; ++i) EXPECT_FALSE(Dimmed(panel, i)) << i;
    EXPECT_NE(log.Text().find("DailyPanel.SignInItem"), std::string::npos) << log.Text();
}

} // namespace
