// The wanted-poster strip of the shipped menu, against the shipped chapter table (chapter 0: boss
// 1, 15 stars, 3 iron boxes, 1000 coins; chapter 5: boss 7, 18 stars, 2 silver boxes, 2250 coins):
// the posters of passed, current and later chapters, the centre mark that enlarges the middle
// poster, the snap when a swipe comes to rest, and the detail panel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "MenuFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/TableLookups.h"
#include "game/menu/WantedMain.h"
#include "game/menu/WantedPanel.h"

namespace {

class WantedStripTest : public MenuFixture {
protected:
    // Reads the posters by list position, which the tests treat as the chapter number. A bad index
    // throws from at() rather than reading outside the list.
    static WantedMain& Poster(ComposeUIManager& menu, int index) {
        return *Live(menu.proList.at(static_cast<size_t>(index)))->GetComponent<WantedMain>();
    }
    static std::string TextOf(const eng::Handle<eng::Text>& t) { return Live(t) ? Live(t)->text : "<none>"; }
    // Looks at the label's own active flag only. A label under a hidden parent still counts as
    // shown.
    static bool Shown(const eng::Handle<eng::Text>& t) { return Live(t) && Live(t)->gameObject().activeSelf(); }
    static bool Shown(const eng::Handle<eng::GameObject>& go) { return Live(go) && Live(go)->activeSelf(); }
    static float Fill(const eng::Handle<eng::Image>& image) { return Live(image)->fillAmount(); }
    // Neighbouring posters lie 400 units apart and poster 0 is centred at 0, so poster i is in the
    // middle when this is -400 * i.
    static float StripX(ComposeUIManager& menu) { return Live(menu.propContent)->anchoredPosition().x; }
    static std::string Boss(int heroId) { return HeroRowOrFallback(heroId)->name; }
    // Calls the poster's click handler directly, without any pointer input, and takes the panel
    // that is then on top of the stack. The panel must therefore be pushed within the click
    // itself, since no frame is run in between.
    WantedPanel& OpenDetail(ComposeUIManager& menu, int index) {
        Poster(menu, index).OnClick();
        auto* panel = dynamic_cast<WantedPanel*>(Panels().GetPanelPeek());
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
};

TEST_F(WantedStripTest, AtTheFirstChapterEveryPosterIsWantedAndOnlyTheFirstCountsStars) {
    // BossId is the index of the current chapter. Lower indexes are passed and higher ones are
    // still to come, so 0 leaves no passed poster.
    Record().BossId = 0;
    Record().GetTotalStarCount = 6;
    ComposeUIManager& menu = EnterMenu();
    ASSERT_EQ(menu.proList.size(), 17u);
    EXPECT_FLOAT_EQ(StripX(menu), 0);
    for (int i = 0; i < 17; ++i) {
        SCOPED_TRACE(i);
        WantedMain& p = Poster(menu, i);
        EXPECT_EQ(p.id, i);
        EXPECT_EQ(TextOf(p.Title), "WANTED");
        EXPECT_FALSE(Shown(p.State));
        EXPECT_TRUE(Shown(p.Reward));
        // The star total is credited to the current chapter alone: with 6 stars, poster 0 shows 6
        // and a fill of 6 / 15 = 0.4, while the others show 0 and an empty bar.
        EXPECT_EQ(TextOf(p.CurrentCollectText), i == 0 ? "6" : "0");
        EXPECT_FLOAT_EQ(Fill(p.CollectFill), i == 0 ? 6.0f / 15 : 0);
    }
    WantedMain& first = Poster(menu, 0);
    EXPECT_EQ(TextOf(first.TotalCollectText), "/15");
    EXPECT_EQ(TextOf(first.BoxCount), "X3");
    EXPECT_EQ(TextOf(first.RewardCount), "1000");
    EXPECT_EQ(Live(first.BoxImage)->sprite, "UI/Icons/box_iron");
    EXPECT_EQ(Live(first.Icon)->sprite, "UI/Wanted/wantedbg_1");
    EXPECT_EQ(TextOf(first.Name), Boss(1));
    EXPECT_EQ(TextOf(Poster(menu, 5).RewardCount), "2250") << "a later chapter's coins, whole";
}

TEST_F(WantedStripTest, PassedChaptersAreCompletedAndStarsBeyondTheNeedShowAFullBar) {
    Record().BossId = 5;
    Record().GetTotalStarCount = 40;
    ComposeUIManager& menu = EnterMenu();
    // Chapter 5 is centred at -400 * 5 = -2000.
    EXPECT_FLOAT_EQ(StripX(menu), -2000) << "the current chapter in the middle";
    WantedMain& passed = Poster(menu, 2);
    EXPECT_EQ(TextOf(passed.Title), "SUCCESS");
    EXPECT_EQ(TextOf(passed.State), "COMPLETED");
    EXPECT_TRUE(Shown(passed.State));
    EXPECT_TRUE(Shown(passed.ReachText));
    EXPECT_FALSE(Shown(passed.CurrentCollectText));
    EXPECT_FALSE(Shown(passed.Reward));
    EXPECT_FLOAT_EQ(Fill(passed.CollectFill), 1);
    WantedMain& current = Poster(menu, 5);
    EXPECT_EQ(TextOf(current.CurrentCollectText), "40");
    // The label keeps the real total of 40, but the fill is held at 1 although 40 / 18 is more
    // than 2.
    EXPECT_FLOAT_EQ(Fill(current.CollectFill), 1);
    EXPECT_FALSE(Shown(current.ReachText));
}

TEST_F(WantedStripTest, AfterTheLastBossEveryPosterIsPassedAndTheStripStartsBeyondTheLast) {
    // The last valid index is 16, so 17 means that no chapter is current. Its strip position still
    // follows the same rule: -400 * 17 = -6800.
    Record().BossId = 17;
    ComposeUIManager& menu = EnterMenu();
    // A bound rather than an exact value, because the spring may already have pulled the strip
    // back a little by the time it is read.
    EXPECT_LT(StripX(menu), -6700) << "set at -6800, a poster's width beyond the last one";
    for (int i = 0; i < 17; ++i) EXPECT_EQ(TextOf(Poster(menu, i).Title), "SUCCESS") << i;
    // The strip's spring then brings the last poster back to about the middle, until the strip's
    // coasting limit stops it.
    RunFrames(300);
    // The last poster's centre is -400 * 16 = -6400. The tolerance of 20 covers the strip stopping
    // slightly short of it.
    EXPECT_NEAR(StripX(menu), -6400, 20);
}

TEST_F(WantedStripTest, TheCentreMarkEnlargesTheMiddlePosterAndTheStripSnapsToIt) {
    Record().BossId = 3;
    ComposeUIManager& menu = EnterMenu();
    // The poster scales are checked only after frames have run, so that the centre mark has had
    // time to find the poster beneath it.
    RunFrames(2);
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(Poster(menu, i).transform().localScale(), i == 3 ? menu.sca : Poster(menu, i).sca2) << i;

    // A swipe left the strip between posters 5 and 6, nearer 6, when its coasting was cut.
    Live(menu.propContent)->SetAnchoredPosition({-2330, 0});
    RunFrames(2);
    EXPECT_EQ(Poster(menu, 6).transform().localScale(), menu.sca);
    EXPECT_EQ(Poster(menu, 3).transform().localScale(), Poster(menu, 3).sca2);
    // Called by hand in place of a real swipe coming to rest. It moves the strip to the poster
    // under the mark, here from -2330 to -2400.
    menu.StopScrollCallback();
    EXPECT_FLOAT_EQ(StripX(menu), -2400);

    // Resting exactly between two posters, both lie under the mark: the later one wins.
    Live(menu.propContent)->SetAnchoredPosition({-2600, 0});
    RunFrames(2);
    menu.StopScrollCallback();
    EXPECT_FLOAT_EQ(StripX(menu), -2800);

    // Beyond the last poster none lies under the mark, and the strip stays.
    Live(menu.propContent)->SetAnchoredPosition({-6800, 0});
    RunFrames(2);
    // The position is read back because the spring may have moved the strip during the two frames.
    // The snap is then compared with where the strip really was.
    const float rested = StripX(menu);
    // A precondition for the next check: -6600 is halfway between the last poster's centre and the
    // starting point, so beyond it the last poster is not under the mark.
    ASSERT_LT(rested, -6600);
    menu.StopScrollCallback();
    EXPECT_FLOAT_EQ(StripX(menu), rested);
}

TEST_F(WantedStripTest, ASwipeComesToRestWithAPosterExactlyInTheMiddle) {
    Record().BossId = 2;
    ComposeUIManager& menu = EnterMenu();
    RunFrames(2);
    // A quick swipe to the left across the strip (screen pixels, y up), released while moving.
    eng::EventSystem& input = eng::EventSystem::Current();
    const float y = 850;
    input.PointerDown(0, {600, y});
    RunFrames(1);
    // Eight moves of 40 pixels, one per frame, give the strip a speed that it still has at the
    // release. A single jump would not exercise the coasting in the same way.
    for (float x = 560; x >= 280; x -= 40) {
        input.PointerMove(0, {x, y});
        RunFrames(1);
    }
    input.PointerUp(0, {280, y});
    RunFrames(60);
    const float x = StripX(menu);
    // Chapter 2 started the strip at -800, so anything lower is movement to the left.
    EXPECT_LT(x, -800) << "the strip moved left";
    // Rounds to the nearest multiple of 400 and expects no change. A strip resting at -1590 would
    // fail against -1600.
    EXPECT_FLOAT_EQ(x, std::round(x / 400) * 400) << "a poster sits exactly in the middle";
    // The cast drops any fraction, which gives the right index once the strip is on a multiple of
    // 400: 1600 / 400 = 4.
    const int middle = static_cast<int>(-x / 400);
    EXPECT_EQ(Poster(menu, middle).transform().localScale(), menu.sca);
    EXPECT_EQ(Panels().GetPanelPeek(), nullptr) << "a swipe opens no detail";
}

TEST_F(WantedStripTest, TheDetailShowsTheTappedChapterAndIsRefilledOnEveryOpening) {
    Record().BossId = 1;
    Record().GetTotalStarCount = 9;
    ComposeUIManager& menu = EnterMenu();

    // This reference is used for the rest of the test, across closings. It relies on the panel
    // object being kept and filled again rather than built anew.
    WantedPanel& detail = OpenDetail(menu, 0);
    EXPECT_EQ(Shared().SelectWantedId, 0);
    EXPECT_EQ(TextOf(detail.Title), "SUCCESS");
    EXPECT_TRUE(Shown(detail.ReachText));
    Press(detail.btn_Mask);
    EXPECT_EQ(Panels().GetPanelPeek(), nullptr);

    // The returned reference is ignored on purpose: the checks below go through the first one and
    // so also show that the same panel was refilled. Text left over from chapter 0 would appear
    // here as "SUCCESS".
    OpenDetail(menu, 1);
    EXPECT_EQ(TextOf(detail.Title), "WANTED");
    EXPECT_FALSE(Shown(detail.ReachText)) << "the current chapter's counts, not the reached mark";
    EXPECT_TRUE(Shown(detail.CurrentCollectText));
    EXPECT_EQ(TextOf(detail.CurrentCollectText), "9");
    // The detail writes the current chapter's 1250 in full but chapter 5's 2250 as "2.25K",
    // whereas the poster on the strip writes 2250. The two screens' reward texts need not match.
    EXPECT_EQ(TextOf(detail.RewardCount), "1250");
    Press(detail.btn_Mask);

    OpenDetail(menu, 5);
    EXPECT_EQ(TextOf(detail.Name), Boss(7));
    EXPECT_EQ(Live(detail.Icon)->sprite, "UI/Wanted/wantedbg_7");
    EXPECT_EQ(Live(detail.BoxImage)->sprite, "UI/Icons/box_silver");
    EXPECT_EQ(TextOf(detail.BoxCount), "X2");
    EXPECT_EQ(TextOf(detail.TotalCollectText), "/18");
    EXPECT_EQ(TextOf(detail.CurrentCollectText), "0");
    EXPECT_EQ(TextOf(detail.RewardCount), "2.25K") << "a later chapter's coins in money text";
}

} // namespace
