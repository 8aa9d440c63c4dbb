// The menu's free-coin button on its shipped template: available on a fresh record, a batch for a
// video, the four hours under the grey cover counted down in game frames (the device clock stands
// still), and the refusal while it cools down.
#include "game/rewards/FreeCoins.h"

#include "RewardScreensFixture.h"
#include "engine/core/Objects.h"
#include "engine/ui/Text.h"

namespace {

class FreeCoinsTest : public RewardScreensFixture {
protected:
    void SetUp() override {
        RewardScreensFixture::SetUp();
        SetVideo(+[](eng::VideoAdSettings& s) { s.available = true; });
    }
    // The menu with one copy of the widget, started.
    FreeCoins& Start() {
        OpenMenu({});
        eng::LogCapture log;
        const eng::GameObject* t = eng::Resources::LoadTemplate("Prefabs/UI/FreeCoins");
        EXPECT_NE(t, nullptr) << log.Text();
        eng::GameObject* widget = eng::Instantiate(*t, eng::Find("PopUpWindows"));
        RunFrames(1);
        return *widget->GetComponent<FreeCoins>();
    }
};

TEST_F(FreeCoinsTest, AFreshRecordOffersTwoHundredAndFourClaimsGrow) {
    Record().TotalGoldCount = 0;
    FreeCoins& widget = Start();
    EXPECT_EQ(TextOf(widget.FreeCoinTimeText), "00:00:00");
    EXPECT_EQ(TextOf(widget.FreeCoinCountText), "200");
    EXPECT_FALSE(Shown(widget.GreyBg));

    int total = 0;
    for (int batch : {200, 400, 600, 800, 200}) {
        SCOPED_TRACE(batch);
        Tap(widget.btn_GetFreeCoin);
        ASSERT_TRUE(Overlay().IsModalActive());
        WatchVideo();
        total += batch;
        EXPECT_EQ(Record().TotalGoldCount, total);
        EXPECT_FALSE(Record().CanGetFreeCoin);
        EXPECT_EQ(Record().TargetGetFreeCoinRewardDay, clock.Now().AddHours(4));
        RunFrames(70);  // the first tick of the countdown, and past the double-tap guard
        EXPECT_TRUE(Shown(widget.GreyBg));
        EXPECT_EQ(TextOf(widget.FreeCoinTimeText), "03:59:59");
        // Four hours later (the device clock) the next menu visit finds the batch waiting.
        clock.Advance(4 * 3600);
        Record().CanGetFreeCoin = false;
        widget.CheckFreeCoin();
        RunFrames(62);  // no time left: the running countdown ends at its next look
        EXPECT_TRUE(Record().CanGetFreeCoin);
        EXPECT_FALSE(Shown(widget.GreyBg));
    }
    EXPECT_EQ(TextOf(widget.FreeCoinCountText), "400");
}

TEST_F(FreeCoinsTest, WhileCoolingDownAPressOnlyToastsAndTheCountdownEndsOnItsOwn) {
    Record().CanGetFreeCoin = false;
    Record().FreeCoinRewardTimes = 2;
    Record().TargetGetFreeCoinRewardDay = clock.Now().AddSeconds(2);
    Record().TotalGoldCount = 0;
    FreeCoins& widget = Start();
    EXPECT_EQ(TextOf(widget.FreeCoinCountText), "400");
    Tap(widget.btn_GetFreeCoin);
    EXPECT_EQ(Toasted("ADs cooooling..."), 1);
    EXPECT_FALSE(Overlay().IsModalActive());
    RunFrames(70);
    EXPECT_TRUE(Shown(widget.GreyBg));
    EXPECT_EQ(TextOf(widget.FreeCoinTimeText), "00:00:01");
    RunFrames(62);
    EXPECT_FALSE(Shown(widget.GreyBg));
    EXPECT_TRUE(Record().CanGetFreeCoin);
    Tap(widget.btn_GetFreeCoin);
    EXPECT_TRUE(Overlay().IsModalActive());
    WatchVideo();
    EXPECT_EQ(Record().TotalGoldCount, 400);
}

TEST_F(FreeCoinsTest, ATargetMoreThanADayAheadCountsInHoursAboveTwentyFour) {
    Record().CanGetFreeCoin = false;
    // A day of the year that is not later than the target's: not a new day.
    Record().TargetGetFreeCoinRewardDay = clock.Now().AddSeconds(30 * 3600 + 62);
    FreeCoins& widget = Start();
    RunFrames(68);
    EXPECT_EQ(TextOf(widget.FreeCoinTimeText), "30:01:01");
}

} // namespace
