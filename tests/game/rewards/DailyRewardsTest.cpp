/*
 * Drives the new-day rule and the rules for daily tasks, sign-in, free coins and the login reward
 * directly, with no screen, on a save record and a clock that the tests set by hand. A rules
 * object reads its state from the record and writes claims back to it, so progress passes from one
 * object to the next through the record. Sign-in and login objects also remember what belongs to
 * one visit, so the tests build a new one for each visit they play. The sign-in and free-coin
 * tests call Start before they ask or claim. Where a refusal must change nothing, the whole record
 * is copied first and compared afterwards.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "game/foundation/NewDay.h"
#include "game/rewards/DailyTaskRules.h"
#include "game/rewards/FreeCoinRules.h"
#include "game/rewards/LoginRewardRules.h"
#include "game/rewards/SignInRules.h"
#include "RewardsFixture.h"

namespace {

using DailyRewards = RewardsFixture;

TEST_F(DailyRewards, TheNewDayRuleHoldsAcrossTheYearsEnd) {
    struct Case {
        eng::DateTime today, stored;
        bool newDay;
    };
    // What counts is the calendar date, not the time passed: two seconds across midnight make a
    // new day, while 22 hours inside 31 December do not. The year counts too, as the third row
    // shows. The last two rows store the same Never and differ in today's date: 2019 gives no new
    // day, 2026 does.
    const Case cases[] = {
        {At(2027, 1, 1, 0, 0, 1), At(2026, 12, 31, 23, 59, 59), true},
        {At(2026, 12, 31, 23), At(2026, 12, 31, 1), false},
        {At(2027, 3, 10, 9), At(2026, 3, 10, 8), true},  // the same day of the year, a year later
        {At(2026, 3, 11), At(2026, 3, 10, 23, 59, 59), true},
        {At(2026, 3, 10, 23), At(2026, 3, 10, 0), false},
        {At(2019, 1, 1, 12), eng::DateTime::Never, false},
        {At(2026, 1, 1), eng::DateTime::Never, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsNewDay(c.today, c.stored), c.newDay)
            << c.today.ToIso8601(clock) << " against " << c.stored.ToIso8601(clock);
    }
}

// Daily tasks.

TEST_F(DailyRewards, ATasksBarFillsInFifthsAndOffersTheClaimAboveFour) {
    DailyTaskRules tasks(record, clock);
    struct Case {
        int counter;
        float fill;
        bool claimable;
    };
    // The bar is the counter divided by 5 and held between 0 and 1: 4 gives 0.8, 12 stays at 1 and
    // -3 stays at 0.
    for (Case c : {Case{0, 0, false}, Case{1, 0.2f, false}, Case{4, 0.8f, false}, Case{5, 1, true},
                   Case{12, 1, true}, Case{-3, 0, false}}) {
        record.TaskLevelCount = c.counter;
        TaskView view = tasks.View(DailyTask::Level);
        EXPECT_FLOAT_EQ(view.fill, c.fill) << c.counter;
        EXPECT_EQ(view.claimable, c.claimable) << c.counter;
        EXPECT_FALSE(view.coolingDown);
    }
}

TEST_F(DailyRewards, ACompleteTaskIsClaimedOnceAndCoolsDownForADay) {
    DailyTaskRules tasks(record, clock);
    // Both counters are set, so that the checks below can tell a claim on the video task from one
    // that also touches the level task.
    record.WatchAdCount = 5;
    record.TaskLevelCount = 3;
    record.TotalGoldCount = 10;
    TaskClaim claim = tasks.Claim(DailyTask::Video);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim.coins, 800);
    EXPECT_EQ(record.TotalGoldCount, 810);
    EXPECT_EQ(record.WatchAdCount, 0);
    EXPECT_TRUE(record.AdTaskCD);
    // The cool-down is stored as an end time 24 hours after the claim, not as a running count, so
    // it goes on while no rules object exists.
    EXPECT_EQ(record.NextAdTaskTime, At(2026, 3, 11, 12));
    EXPECT_EQ(claim.secondsLeft, 86400);
    EXPECT_TRUE(claim.countdown);
    EXPECT_EQ(record.TaskLevelCount, 3) << "the level task is left alone";
    EXPECT_FALSE(record.LevelTaskCD);

    // A second press pays nothing, even once the counter has risen again.
    const SaveDataCom claimed = record;
    EXPECT_EQ(tasks.Claim(DailyTask::Video).refusal, Refusal::Unavailable);
    EXPECT_TRUE(record == claimed);
    // A counter of 7 would be enough for a claim, so this refusal comes from the cool-down alone.
    // The counter then goes back to 0 for the check of the empty bar further down.
    record.WatchAdCount = 7;
    EXPECT_FALSE(tasks.Claim(DailyTask::Video));
    record.WatchAdCount = 0;

    clock.Advance(1.1);
    TaskView view = tasks.View(DailyTask::Video);
    EXPECT_TRUE(view.coolingDown);
    // 1.1 seconds after the claim 86398.9 remain, and the fraction is dropped.
    EXPECT_EQ(view.secondsLeft, 86398);

    // The next day at the same time the row is back, empty.
    clock.SetNow(At(2026, 3, 11, 12));
    // View does more than read: when it finds the time up it also clears the stored flag. The end
    // time itself already counts as up.
    view = tasks.View(DailyTask::Video);
    EXPECT_FALSE(view.coolingDown);
    EXPECT_FALSE(record.AdTaskCD);
    EXPECT_FLOAT_EQ(view.fill, 0);

    // The level task pays 120, and a counter of 4 is not complete.
    record.TaskLevelCount = 4;
    EXPECT_FALSE(tasks.Claim(DailyTask::Level));
    record.TaskLevelCount = 5;
    EXPECT_EQ(tasks.Claim(DailyTask::Level).coins, 120);
    EXPECT_FALSE(record.AdTaskCD);
    // The end of the countdown clears the cool-down at once, although the clock has not moved
    // since the claim and the stored end is still a day away.
    EXPECT_TRUE(tasks.CountdownEnded(DailyTask::Level).coolingDown == false);
    EXPECT_FALSE(record.LevelTaskCD);
}

TEST_F(DailyRewards, ACoolDownEndingOutsideTheNextDayIsOver) {
    DailyTaskRules tasks(record, clock);
    // A missing date reads as 0001-01-01, far beyond an int of seconds; so is the year 9999.
    for (eng::DateTime end : {eng::DateTime(), *eng::DateTime::FromCivil(9999, 12, 31), At(2026, 3, 11, 12, 0, 1),
                              At(2026, 3, 10, 12)}) {
        // The flag is set again for each end time because View clears it. With the clock at noon
        // on 10 March, an end 86401 seconds ahead is dropped just like one that is due now, so a
        // damaged date cannot lock the task for years. The 86399 seconds tested after the loop are
        // still kept.
        record.AdTaskCD = true;
        record.NextAdTaskTime = end;
        EXPECT_FALSE(tasks.View(DailyTask::Video).coolingDown) << end.ToIso8601(clock);
        EXPECT_FALSE(record.AdTaskCD);
    }
    record.AdTaskCD = true;
    record.NextAdTaskTime = At(2026, 3, 11, 11, 59, 59);
    TaskView view = tasks.View(DailyTask::Video);
    EXPECT_TRUE(view.coolingDown);
    EXPECT_EQ(view.secondsLeft, 86399);
}

// Seven-day sign-in.

TEST_F(DailyRewards, SevenSignInsOnSevenDaysPayTheCycleAndItStartsAgain) {
    const std::vector<SignInReward> paid = {{Currency::Coins, 150},    {Currency::Coins, 400},
                                            {Currency::Coins, 1200},   {Currency::Coins, 1800},
                                            {Currency::Coins, 2600},   {Currency::Diamonds, 10},
                                            {Currency::Diamonds, 30}};
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day + 1);
        clock.SetNow(At(2026, 3, 10 + day, 9));
        SignInRules signIn(record, clock);  // the screen is created on each visit
        EXPECT_EQ(signIn.Start(), day);
        ASSERT_TRUE(signIn.CanSignIn());
        // The totals are noted before the claim, so the two differences below show that the day's
        // currency grows by the day's amount and the other one does not move.
        const int coins = record.TotalGoldCount, diamonds = record.TotalDiamondCount;
        SignInClaim claim = signIn.SignIn();
        ASSERT_TRUE(claim);
        EXPECT_EQ(claim.reward.currency, paid[day].currency);
        EXPECT_EQ(claim.reward.amount, paid[day].amount);
        EXPECT_EQ(record.TotalGoldCount - coins, paid[day].currency == Currency::Coins ? paid[day].amount : 0);
        EXPECT_EQ(record.TotalDiamondCount - diamonds, paid[day].currency == Currency::Diamonds ? paid[day].amount : 0);
        EXPECT_EQ(claim.claimedCell, day);
        // After the seventh claim there is no next cell, so the result is empty and not 7.
        EXPECT_EQ(claim.todayCell, day < 6 ? std::optional<int>(day + 1) : std::nullopt);
        // The count reaches 7 on the last day and stays there until Start runs on a later day,
        // which the eighth visit below shows.
        EXPECT_EQ(record.SignInTimes, day + 1);
        EXPECT_EQ(record.LastSignInDay, clock.Now());
        EXPECT_FALSE(signIn.CanSignIn());
        const SaveDataCom claimed = record;
        EXPECT_EQ(signIn.SignIn().refusal, Refusal::Unavailable) << "once a day";
        EXPECT_EQ(signIn.SignIn(true).refusal, Refusal::Unavailable);
        EXPECT_TRUE(record == claimed);
    }
    clock.SetNow(At(2026, 3, 17, 9));
    SignInRules eighth(record, clock);
    EXPECT_EQ(eighth.Start(), 0) << "a new cycle";
    EXPECT_EQ(eighth.SignIn().reward.amount, 150);
}

TEST_F(DailyRewards, AMissedDayNeitherResetsNorSkipsTheCycle) {
    SignInRules first(record, clock);
    first.Start();
    ASSERT_TRUE(first.SignIn());
    // Progress follows the number of claims, not the calendar: one claim on 10 March leaves the
    // count at 1, so 14 March offers day 2.
    clock.SetNow(At(2026, 3, 14, 18));
    SignInRules later(record, clock);
    EXPECT_EQ(later.Start(), 1);
    SignInClaim claim = later.SignIn();
    EXPECT_EQ(claim.reward.amount, 400) << "day 2, four days on";
}

TEST_F(DailyRewards, TheDoubledSignInPaysTwiceOnlyWhileTheDayIsOpen) {
    // Five claims made puts the sixth day up, worth 10 diamonds, which the doubled claim turns
    // into 20. The claim reports the doubled amount, not the base one.
    record.SignInTimes = 5;
    SignInRules signIn(record, clock);
    signIn.Start();
    SignInClaim doubled = signIn.SignIn(true);
    ASSERT_TRUE(doubled);
    EXPECT_EQ(doubled.reward.currency, Currency::Diamonds);
    EXPECT_EQ(doubled.reward.amount, 20);
    EXPECT_EQ(record.TotalDiamondCount, 20);

    // A plain sign-in between the video's close and its grant claims the day first.
    clock.SetNow(At(2026, 3, 11, 9));
    SignInRules next(record, clock);
    next.Start();
    ASSERT_TRUE(next.CanSignIn());
    ASSERT_TRUE(next.SignIn());
    // The plain claim has closed the day, so the late doubled one must leave the record exactly as
    // it was, with no second half paid on top.
    const SaveDataCom claimed = record;
    EXPECT_FALSE(next.SignIn(true));
    EXPECT_TRUE(record == claimed);
}

TEST_F(DailyRewards, TheDayIsDecidedWhenTheScreenIsCreated) {
    clock.SetNow(At(2026, 12, 31, 23));
    SignInRules signIn(record, clock);
    signIn.Start();
    ASSERT_TRUE(signIn.SignIn());
    clock.SetNow(At(2027, 1, 1, 1));
    // CanSignIn gives the answer settled for this object and does not look at the clock again. The
    // object created after midnight does see the new day. A comparison by day of the year alone
    // would fail there, with 1 against 365.
    EXPECT_FALSE(signIn.CanSignIn()) << "a screen kept past midnight stays claimed";
    SignInRules created(record, clock);
    created.Start();
    EXPECT_TRUE(created.CanSignIn()) << "1 January after 31 December is a new day";
}

TEST_F(DailyRewards, StoredCountsOutsideTheCyclePayNothing) {
    // Days outside 0 to 6 still get an answer, with an amount of 0: coins below the range,
    // diamonds above it.
    EXPECT_EQ(SignInRules::RewardFor(-1).currency, Currency::Coins);
    EXPECT_EQ(SignInRules::RewardFor(-1).amount, 0);
    EXPECT_EQ(SignInRules::RewardFor(7).currency, Currency::Diamonds);
    EXPECT_EQ(SignInRules::RewardFor(7).amount, 0);
    record.SignInTimes = -2;
    SignInRules signIn(record, clock);
    EXPECT_EQ(signIn.Start(), -2);
    // A count of -2 does not block the claim. It succeeds, pays 0 and moves the count up to -1.
    // The cells it returns are then negative too, so a caller has to check them before using them
    // as an index.
    SignInClaim claim = signIn.SignIn();
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim.reward.amount, 0);
    EXPECT_EQ(claim.claimedCell, -2);
    EXPECT_EQ(claim.todayCell, -1);
    EXPECT_EQ(record.SignInTimes, -1);
    EXPECT_EQ(record.TotalGoldCount, 0);
}

// Free coins.

TEST_F(DailyRewards, FreeCoinsComeEveryFourHoursInGrowingBatches) {
    clock.SetNow(At(2026, 3, 10, 10));
    FreeCoinRules coins(record, clock);
    FreeCoinState state = coins.Start();
    EXPECT_TRUE(state.available) << "a new player's target means available";
    EXPECT_EQ(coins.Batch(), 200);
    // Four sizes in a circle: the fifth claim pays 200 again.
    const int batches[] = {200, 400, 600, 800, 200};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(coins.CanAsk());
        const int before = record.TotalGoldCount;
        FreeCoinClaim claim = coins.Claim();
        EXPECT_EQ(claim.coins, batches[i]);
        EXPECT_EQ(record.TotalGoldCount - before, batches[i]);
        // The claim pays the current batch and reports the next one: for i = 0 this gives 200 * (1
        // + 1) = 400, and for i = 3 the remainder is 0, which leads back to 200.
        EXPECT_EQ(claim.batch, 200 * ((i + 1) % 4 + 1));
        EXPECT_FALSE(claim.state.available);
        EXPECT_EQ(claim.state.secondsLeft, 14400);
        EXPECT_FALSE(coins.CanAsk()) << "the press shows \"ADs cooooling...\"";
        clock.Advance(4 * 3600 - 1);
        EXPECT_EQ(coins.Check().secondsLeft, 1);
        clock.Advance(1);
        state = coins.Check();
        // Check may still report the batch as unavailable when no time is left. CountdownEnded
        // then releases it, and without that the next pass would fail at CanAsk.
        if (!state.available) {
            EXPECT_LE(state.secondsLeft, 0);
            coins.CountdownEnded();
        }
    }
}

TEST_F(DailyRewards, AClaimAtTenAtNightIsDueAtTwoAndALaterDayIsDueAtOnce) {
    clock.SetNow(At(2026, 3, 10, 22));
    FreeCoinRules coins(record, clock);
    coins.Start();
    coins.Claim();
    EXPECT_EQ(record.TargetGetFreeCoinRewardDay, At(2026, 3, 11, 2));
    clock.SetNow(At(2026, 3, 11, 1, 59, 59));
    // A new object finds both the running wait and the size of the next batch in the record: one
    // second is left of the four hours, and the second batch is 400.
    FreeCoinRules reopened(record, clock);
    EXPECT_EQ(reopened.Start().secondsLeft, 1);
    EXPECT_EQ(reopened.Batch(), 400);

    clock.SetNow(At(2026, 3, 12, 0, 0, 1));
    FreeCoinRules nextDay(record, clock);
    // Start itself releases the batch when the due date has passed, with no countdown to end, and
    // writes that to the record.
    EXPECT_TRUE(nextDay.Start().available);
    EXPECT_TRUE(record.CanGetFreeCoin);

    // A target more than a day ahead (the clock was set back) counts down all of it.
    record.CanGetFreeCoin = false;
    record.TargetGetFreeCoinRewardDay = At(2026, 3, 13, 6);
    // From one second past midnight on 12 March to six o'clock on 13 March is 24 + 6 hours less
    // one second. The wait is not cut to four hours or to a day.
    EXPECT_EQ(nextDay.Check().secondsLeft, 30 * 3600 - 1);
}

TEST_F(DailyRewards, AStepOutsideTheCycleKeepsTheBatchUntilTheNextClaim) {
    record.FreeCoinRewardTimes = 0;  // a file without the member
    FreeCoinRules coins(record, clock);
    // Step 0 lies outside the steps 1 to 4 and is not repaired on start. The claim pays 0 but
    // still moves the step to 1, so the batches run normally from then on.
    coins.Start();
    EXPECT_EQ(coins.Batch(), 0);
    EXPECT_EQ(coins.Claim().coins, 0);
    EXPECT_EQ(record.FreeCoinRewardTimes, 1);
    EXPECT_EQ(coins.Batch(), 200);
}

// Login reward.

TEST_F(DailyRewards, ThreeClaimsOnThreeDaysGiveTheHero) {
    // The player starts with hero 3 alone, so hero 7 in the list later can only come from the
    // third claim.
    record.UnLockHeroIdList = std::vector<int>{3};
    for (int day = 1; day <= 3; ++day) {
        SCOPED_TRACE(day);
        clock.SetNow(At(2026, 3, 9 + day, 8));
        LoginRewardRules login(record, shared, clock);  // one panel object per menu visit
        login.Entered();
        ASSERT_TRUE(login.CanClaim());
        LoginClaim claim = login.Claim();
        ASSERT_TRUE(claim);
        EXPECT_EQ(record.LastLoginRewardDay, clock.Now());
        EXPECT_FALSE(login.CanClaim());
        const SaveDataCom claimed = record;
        EXPECT_FALSE(login.Claim()) << "one claim per opening";
        EXPECT_TRUE(record == claimed);
        EXPECT_EQ(claim.heroGranted, day == 3);
        if (day < 3) {
            EXPECT_EQ(record.SignLoginRewardDay, day);
            EXPECT_EQ(*record.UnLockHeroIdList, std::vector<int>{3});
        }
    }
    // The third claim takes the count from 2 straight to 4, so a stored 3 does not stand for
    // "three claims made".
    EXPECT_EQ(record.SignLoginRewardDay, 4);
    EXPECT_EQ(*record.UnLockHeroIdList, (std::vector<int>{3, 7}));
    EXPECT_EQ(shared.selectHeroIdToMessage, 7);
    EXPECT_FALSE(shared.isHaveCowBoy);
}

TEST_F(DailyRewards, AnOwnedLoginHeroIsLeftForItsDetailPanelToConvert) {
    record.UnLockHeroIdList = std::vector<int>{3, 7};
    // Two claims made, so the next one is the third and gives the hero. As the player has hero 7
    // already, the list gets no second 7. The claim still reports the hero as granted and raises
    // isHaveCowBoy for the detail panel.
    record.SignLoginRewardDay = 2;
    LoginRewardRules login(record, shared, clock);
    LoginClaim claim = login.Claim();
    EXPECT_TRUE(claim.heroGranted);
    EXPECT_TRUE(shared.isHaveCowBoy);
    EXPECT_EQ(*record.UnLockHeroIdList, (std::vector<int>{3, 7}));
    EXPECT_EQ(record.SignLoginRewardDay, 4);
}

TEST_F(DailyRewards, TheDayMarksFollowTheClaims) {
    using M = DayMark;
    struct Case {
        int claims;
        std::array<DayMark, 3> marks;
    };
    // One claim made marks day 1 as claimed and day 2 as open, two claims move both marks along by
    // one. At 0 and at 4 nothing is to be changed, so at 0 not even day 1 is reported as ToClaim.
    for (Case c : {Case{0, {M::Unchanged, M::Unchanged, M::Unchanged}}, Case{1, {M::Claimed, M::ToClaim, M::Unchanged}},
                   Case{2, {M::Claimed, M::Claimed, M::ToClaim}}, Case{4, {M::Unchanged, M::Unchanged, M::Unchanged}}}) {
        record.SignLoginRewardDay = c.claims;
        LoginRewardRules login(record, shared, clock);
        EXPECT_EQ(login.Marks(), c.marks) << c.claims;
    }
    // After this opening's claim the next day's mark is not offered.
    record.SignLoginRewardDay = 0;
    // The count is 1 after this claim, for which the table above expects day 2 as ToClaim. The
    // object that made the claim leaves it out, since this opening has no second claim to give. An
    // object created later would offer it.
    LoginRewardRules login(record, shared, clock);
    login.Claim();
    EXPECT_EQ(login.Marks(), (std::array<DayMark, 3>{M::Claimed, M::Unchanged, M::Unchanged}));
}

}  // namespace
