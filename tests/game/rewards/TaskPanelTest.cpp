// The daily tasks on their shipped template: the bars by the counters, a claim paid once, the
// day's cool-down on its clock (game frames on a still device clock, never a real wait), and the
// row back when the clock runs out.
#include "game/rewards/TaskPanel.h"

#include "RewardScreensFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Starts both tasks with no progress and no cool-down, so a test sets only the state it is about.
class TaskPanelTest : public RewardScreensFixture {
protected:
    void SetUp() override {
        RewardScreensFixture::SetUp();
        Record().WatchAdCount = 0;
        Record().TaskLevelCount = 0;
        Record().AdTaskCD = false;
        Record().LevelTaskCD = false;
        OpenMenu({"Prefabs/UI/TaskPanel"});
    }
    TaskPanel& Open() { return Push<TaskPanel>(ComPanelType::TaskPanel); }
    static float Fill(const eng::Handle<eng::Image>& image) { return Live(image)->fillAmount(); }
};

TEST_F(TaskPanelTest, TheBarsFollowTheCounters) {
    // Both tasks need 5: a count of 1 fills 0.2 and 4 fills 0.8. The fill stays within 0 and 1, so
    // 9 shows a full bar and -2 an empty one.
    struct Case {
        int count;
        float fill;
        bool claim;
    } cases[] = {{0, 0, false}, {1, 0.2f, false}, {4, 0.8f, false}, {5, 1, true}, {9, 1, true}, {-2, 0, false}};
    TaskPanel& panel = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Record().WatchAdCount = c.count;
        Record().TaskLevelCount = c.count;
        // The panel is already open; entering it again makes it read the counters just written.
        panel.OnEnter();
        // The two rows follow the same rules, so one set of checks runs on pointers to each row's
        // controls. The claim button and the undone mark are never shown together.
        for (auto [fill, get, undone] : {std::tuple{&panel.AdFillImage, &panel.btn_AdGet, &panel.AdUndone},
                                         std::tuple{&panel.LevelFillImage, &panel.btn_LevelGet, &panel.LevelUndone}}) {
            EXPECT_FLOAT_EQ(Fill(*fill), c.fill);
            EXPECT_EQ(Shown(*get), c.claim);
            EXPECT_EQ(Shown(*undone), !c.claim);
        }
    }
}

TEST_F(TaskPanelTest, AClaimPaysOnceAndCoolsDownForADay) {
    Record().TotalGoldCount = 0;
    Record().WatchAdCount = 5;
    // Short of the goal, so a claim on the other row that touched this one would show in the
    // checks below.
    Record().TaskLevelCount = 3;
    TaskPanel& panel = Open();
    Tap(panel.btn_AdGet);
    // The first tap set the counter back to 0 and began the cool-down, so the second must neither
    // pay nor launch another flight.
    Tap(panel.btn_AdGet);
    EXPECT_EQ(Record().TotalGoldCount, 800) << "once";
    EXPECT_EQ(Flights(), (std::vector<Flight>{{false, 800, true}}));
    EXPECT_EQ(Record().WatchAdCount, 0);
    EXPECT_TRUE(Record().AdTaskCD);
    EXPECT_FALSE(Shown(panel.AdObj));
    EXPECT_TRUE(Shown(panel.AdTimeObj));
    EXPECT_EQ(Record().TaskLevelCount, 3) << "the level task is untouched";
    EXPECT_TRUE(Shown(panel.LevelObj));

    RunFrames(68);  // just past 1.1 s
    EXPECT_EQ(TextOf(panel.AdTimeText), "Start again: 23:59:59");
    RunFrames(60);
    EXPECT_EQ(TextOf(panel.AdTimeText), "Start again: 23:59:58");

    // Closed and opened again an hour later: the clock counts from the true time left.
    Tap(panel.btn_Close);
    RunFrames(15);
    // Frames do not move the device clock, so the hour is added by hand. Of 86400 seconds 82800
    // are left, 23:00:00, and the first second counted after opening shows 22:59:59.
    clock.Advance(3600);
    Open();
    RunFrames(53);
    EXPECT_EQ(TextOf(panel.AdTimeText), "Start again: 22:59:59");
}

TEST_F(TaskPanelTest, TheRowComesBackWhenTheClockRunsOut) {
    Record().AdTaskCD = true;
    // Three seconds ahead on the device clock; the panel takes this difference as its starting
    // count when it opens.
    Record().NextAdTaskTime = clock.Now().AddSeconds(3);
    Record().WatchAdCount = 0;
    TaskPanel& panel = Open();
    EXPECT_TRUE(Shown(panel.AdTimeObj));
    EXPECT_EQ(panel.initSeconds, 3);
    // 130 frames are about 2.2 seconds, so two of the three have been counted. The 62 frames
    // further down bring the total to 3.2 seconds, past the end.
    RunFrames(60 * 2 + 10);
    EXPECT_EQ(TextOf(panel.AdTimeText), "Start again: 00:00:01");
    EXPECT_TRUE(Record().AdTaskCD);
    RunFrames(62);
    EXPECT_FALSE(Record().AdTaskCD);
    EXPECT_TRUE(Shown(panel.AdObj));
    EXPECT_FALSE(Shown(panel.AdTimeObj));
    EXPECT_FLOAT_EQ(Fill(panel.AdFillImage), 0);
}

TEST_F(TaskPanelTest, ACoolDownMoreThanADayAheadCountsAsOver) {
    Record().LevelTaskCD = true;
    // A claim sets a cool-down of one day, so two days left cannot come from a claim at the
    // present clock time. Opening the panel ends such a wait, and the player is not locked out.
    Record().NextLevelTaskTime = clock.Now().AddSeconds(2 * 86400);
    Record().TaskLevelCount = 0;
    TaskPanel& panel = Open();
    EXPECT_FALSE(Record().LevelTaskCD);
    EXPECT_TRUE(Shown(panel.LevelObj));
    EXPECT_FALSE(Shown(panel.LevelTimeObj));
}

} // namespace

namespace {

TEST_F(TaskPanelTest, TheRowsShowTheTasksRewards) {
    TaskPanel& panel = Open();
    // The amounts are written in the template and paid from DailyTaskRules; this keeps the label
    // equal to what a claim pays.
    for (auto [row, coins] : {std::pair{&panel.AdObj, DailyTaskRules::VideoCoins}, {&panel.LevelObj, DailyTaskRules::LevelCoins}}) {
        eng::GameObject* amount = Live(*row)->Find("Reward/Amount");
        ASSERT_NE(amount, nullptr);
        EXPECT_EQ(amount->GetComponent<eng::Text>()->text, "+" + std::to_string(coins));
    }
}

} // namespace
