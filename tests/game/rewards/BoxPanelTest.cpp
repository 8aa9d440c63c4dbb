// The treasure boxes and their roll on the shipped templates: the counts and badges, the openings
// by key, currency and video with their refusals in order, the roll's reward shown and granted,
// and the counters refreshed when it closes.
#include "game/rewards/BoxPanel.h"

#include "RewardScreensFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rewards/BoxRules.h"
#include "game/rewards/RewardPanel.h"

namespace {

// Kept in a function static because the event listener is a lambda without captures, which cannot
// reach a member of the test. SetUp resets it, as the value would otherwise carry over between
// tests.
int& Refreshes() {
    static int n = 0;
    return n;
}

class BoxPanelTest : public RewardScreensFixture {
protected:
    // The base set-up runs first, since the video settings and the record changed here belong to
    // it. Boxes, keys, money and the video count then start at zero, so each test states only the
    // amounts it depends on.
    void SetUp() override {
        RewardScreensFixture::SetUp();
        SetVideo(+[](eng::VideoAdSettings& s) { s.available = true; });
        Refreshes() = 0;
        ComEventCenter::AddListener(ComEventTypeEnum::FreshCoins, +[] { ++Refreshes(); });
        SaveDataCom& r = Record();
        r.GoldBoxCount = r.SilverBoxCount = r.IronBoxCount = 0;
        r.GoldBoxKey = r.SilverBoxKey = r.IronBoxKey = 0;
        r.TotalDiamondCount = r.TotalGoldCount = 0;
        r.WatchAdCount = 0;
        r.AdTaskCD = false;
    }
    // Loads the reward panel's template as well, because opening a box pushes that panel from
    // within the box panel.
    BoxPanel& Open() {
        OpenMenu({"Prefabs/UI/BoxPanel", "Prefabs/UI/RewardPanel"});
        return Push<BoxPanel>(ComPanelType::BoxPanel);
    }
    // Gives null when the manager holds no reward panel, so callers check that the roll is there
    // before they use its fields.
    static RewardPanel* Roll() {
        return dynamic_cast<RewardPanel*>(PanelManager::Instance()->GetUI(ComPanelType::RewardPanel));
    }
    // The roll on top, closed with its collect button.
    void Collect() {
        // The panel needs some frames to arrive before its button is tapped, and some more to
        // leave before the boxes are on top again.
        RunFrames(15);
        ASSERT_TRUE(OnTop(ComPanelType::RewardPanel));
        Tap(Roll()->btn_Get);
        RunFrames(15);
    }
};

TEST_F(BoxPanelTest, OpeningShowsTheCountsAndClearsEveryBadge) {
    SaveDataCom& r = Record();
    r.GoldBoxCount = 3;
    r.SilverBoxKey = 0;
    r.IronBoxKey = 7;
    r.GetNewGoldBox = true;
    r.GetNewIronKey = true;
    // The record is filled before this line because the panel reads counts and badges as it opens.
    BoxPanel& panel = Open();
    EXPECT_EQ(TextOf(panel.GoldCount), "[X3]");
    EXPECT_EQ(TextOf(panel.SilverCount), "[X0]");
    EXPECT_EQ(TextOf(panel.IronKeyCount), "X7");
    // The red points stay visible although the flags behind them are already cleared below. The
    // screen must read the flags before it clears them, and the marks then last for this one
    // opening.
    EXPECT_TRUE(Shown(panel.GoldBoxRedPoint));
    EXPECT_TRUE(Shown(panel.IronKeyRedPoint));
    EXPECT_FALSE(Shown(panel.SilverBoxRedPoint));
    EXPECT_FALSE(r.GetNewGoldBox);
    EXPECT_FALSE(r.GetNewIronKey);
}

TEST_F(BoxPanelTest, EachOpeningRefusesInItsOrderAndOtherwiseTakesTheBoxAndRolls) {
    struct Case {
        const char* name;
        // A pointer to member lets each row name its button before any panel exists. It is applied
        // to the real panel at the tap.
        eng::Handle<eng::GameObject> BoxPanel::*button;
        int goldBoxes, goldKeys, ironBoxes, diamonds, coins;
        const char* toast;  // or null: the box opens
        int goldBoxesAfter, goldKeysAfter, ironBoxesAfter, diamondsAfter;
    } cases[] = {
        {"gold key, no box", &BoxPanel::btn_GoldKeyOpen, 0, 2, 0, 0, 0, "No Box!", 0, 2, 0, 0},
        {"gold key, no key", &BoxPanel::btn_GoldKeyOpen, 1, 0, 0, 0, 0, "No Key!", 1, 0, 0, 0},
        {"gold key", &BoxPanel::btn_GoldKeyOpen, 1, 1, 0, 0, 0, nullptr, 0, 0, 0, 0},
        {"diamonds short and no box: the currency first", &BoxPanel::btn_DiamondOpen, 0, 0, 0, 10, 0,
         "Insufficient Diamond!", 0, 0, 0, 10},
        {"exactly 20 diamonds", &BoxPanel::btn_DiamondOpen, 1, 0, 0, 20, 0, nullptr, 0, 0, 0, 0},
        {"iron for 199 coins", &BoxPanel::btn_CoinOpenIron, 0, 0, 1, 0, 199, "Insufficient Coin!", 0, 0, 1, 0},
        {"iron for exactly 200 coins", &BoxPanel::btn_CoinOpenIron, 0, 0, 1, 0, 200, nullptr, 0, 0, 0, 0},
    };
    // One panel serves all the cases while the record changes underneath it, so the handlers must
    // read the record at each tap and not values remembered from the opening.
    BoxPanel& panel = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveDataCom& r = Record();
        r.GoldBoxCount = c.goldBoxes;
        r.GoldBoxKey = c.goldKeys;
        r.IronBoxCount = c.ironBoxes;
        r.TotalDiamondCount = c.diamonds;
        r.TotalGoldCount = c.coins;
        toasts.clear();
        Tap(panel.*c.button);
        EXPECT_EQ(r.GoldBoxCount, c.goldBoxesAfter);
        EXPECT_EQ(r.GoldBoxKey, c.goldKeysAfter);
        EXPECT_EQ(r.IronBoxCount, c.ironBoxesAfter);
        // The diamonds are compared only for a refusal. An opened gold box may itself pay
        // diamonds, so the balance after a roll cannot be known beforehand.
        if (c.toast) {
            EXPECT_EQ(r.TotalDiamondCount, c.diamondsAfter) << "nothing spent";
            EXPECT_EQ(toasts, std::vector<std::string>{std::string("tips:") + c.toast});
            EXPECT_TRUE(OnTop(ComPanelType::BoxPanel));
        } else {
            EXPECT_TRUE(toasts.empty());
            Collect();
            EXPECT_TRUE(OnTop(ComPanelType::BoxPanel)) << "the boxes again after the roll";
            // The label was painted with the count at the opening of the screen. It matches the
            // record here only if closing the roll painted it again.
            EXPECT_EQ(TextOf(panel.GoldCount), "[X" + std::to_string(r.GoldBoxCount) + "]");
        }
    }
}

TEST_F(BoxPanelTest, TheRollShowsAndGrantsWhatItRolled) {
    // Exactly as many boxes and keys as openings, so a loop that took two of either at once would
    // run out before the end.
    Record().IronBoxCount = 40;
    Record().IronBoxKey = 40;
    BoxPanel& panel = Open();
    int seen = 0;
    for (int i = 0; i < 40; ++i) {
        // A full copy, so that the difference after the tap is the payment of this roll alone. The
        // reward is already in the record before the collect button is pressed.
        const SaveDataCom before = Record();
        Flights().clear();
        Tap(panel.btn_IronKeyOpen);
        RunFrames(15);
        RewardPanel* roll = Roll();
        ASSERT_NE(roll, nullptr);
        const int coins = Record().TotalGoldCount - before.TotalGoldCount;
        // The change in coins tells which kind of reward was rolled. The panel must then show that
        // kind's row and hide the coin row when fragments came.
        if (coins > 0) {
            EXPECT_TRUE(Live(roll->IronCoinText)->gameObject().parent()->activeSelf());
            EXPECT_EQ(TextOf(roll->IronCoinText), std::to_string(coins));
            EXPECT_EQ(Flights(), (std::vector<Flight>{{false, coins, true}}));
            // Bit 1 stands for coins and bit 2 for fragments, so 3 at the end means that both
            // kinds were seen during the forty random rolls.
            seen |= 1;
        } else {
            EXPECT_TRUE(Flights().empty()) << "fragments do not fly";
            EXPECT_FALSE(Live(roll->IronCoinText)->gameObject().parent()->activeSelf());
            EXPECT_TRUE(Live(roll->FragmentText)->gameObject().parent()->activeSelf());
            const int amount = std::stoi(TextOf(roll->FragmentText));
            EXPECT_GT(amount, 0);
            const std::string sprite = Live(roll->FragmentImage)->sprite;
            EXPECT_TRUE(sprite == "UI/Icons/fragment_blue" || sprite == "UI/Icons/fragment_green") << sprite;
            seen |= 2;
        }
        EXPECT_TRUE(Shown(roll->BlueEffect)) << "iron boxes glow blue";
        EXPECT_FALSE(Shown(roll->OrangeEffect));
        const int refreshes = Refreshes();
        Tap(roll->btn_Get);
        // The second tap falls on a panel that is already closing. It must not close or announce
        // anything again, hence exactly one more refresh.
        Tap(roll->btn_Close);
        EXPECT_EQ(Refreshes(), refreshes + 1) << "one close per opening";
        RunFrames(15);
    }
    EXPECT_EQ(seen, 3) << "forty iron boxes gave both coins and fragments";
    EXPECT_EQ(Record().OpenIronBoxCount, 40);
    // One analytics entry is expected for each opening, in step with the counter in the record.
    EXPECT_EQ(Named("analytics-first.jsonl", "OpenIronBoxCount").size(), 40u);
}

TEST_F(BoxPanelTest, TheVideoOpensAnIronBoxOnlyWhileOneIsLeft) {
    struct Case {
        const char* name;
        bool keyOpeningMeanwhile;
        int boxesAfter, videosCounted;
    } cases[] = {{"watched", false, 0, 1}, {"the last box opened by key while the video played", true, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record().IronBoxCount = 1;
        Record().IronBoxKey = 1;
        Record().WatchAdCount = 0;
        BoxPanel& panel = Open();
        Tap(panel.btn_Free);
        // The second tap follows at once and must not ask for a second video. One count in the
        // record at the end confirms it.
        Tap(panel.btn_Free);
        ASSERT_TRUE(Overlay().IsModalActive());
        RunFrames(40);
        Overlay().PressClose();
        toasts.clear();
        if (c.keyOpeningMeanwhile) {
            // The key is used right after the video is closed, with no frame in between, so the
            // box is gone before the video's reward reaches the panel.
            Tap(panel.btn_IronKeyOpen);
            RunFrames(15);
            // Removes the key's own roll. If a reward panel were on top after this, it could only
            // come from the video.
            PanelManager::Instance()->PopPanel(ComPanelType::None);
        }
        RunFrames(3);
        EXPECT_EQ(Record().IronBoxCount, c.boxesAfter) << "never below 0";
        // A video that could not open a box is not counted either, so the count stays 0 in the
        // second case.
        EXPECT_EQ(Record().WatchAdCount, c.videosCounted);
        if (c.keyOpeningMeanwhile) {
            EXPECT_EQ(Toasted("No Box!"), 1);
            EXPECT_TRUE(OnTop(ComPanelType::BoxPanel)) << "no second roll";
        } else {
            RunFrames(15);
            EXPECT_TRUE(OnTop(ComPanelType::RewardPanel));
        }
        EXPECT_EQ(Record().OpenIronBoxCount, 1) << "one roll: the video's or the key's";
        // The record lives on into the next case, so the counter is cleared for the check of
        // exactly one roll to hold again.
        Record().OpenIronBoxCount = 0;
        // Lets the guard against double taps run out before the next case taps the same button.
        RunFrames(70);
    }
}

} // namespace

namespace {

TEST_F(BoxPanelTest, ThePricesOnTheButtonsAreTheBoxRules) {
    BoxPanel& panel = Open();
    // The first entry names std::pair so that the two bare brace lists after it can take its type.
    for (auto [button, price] : {std::pair{&panel.btn_DiamondOpen, BoxRules::GoldDiamonds},
                                 {&panel.btn_CoinOpenSilver, BoxRules::SilverCoins},
                                 {&panel.btn_CoinOpenIron, BoxRules::IronCoins}}) {
        // The number on a button is text in the template, separate from the constant that is
        // charged. Changing one without the other fails here.
        eng::GameObject* label = Live(*button)->Find("Text");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetComponent<eng::Text>()->text, std::to_string(price)) << Live(*button)->name();
    }
}

} // namespace
