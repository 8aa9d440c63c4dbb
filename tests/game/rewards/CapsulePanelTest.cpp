// The capsule machine and its result screens on their shipped templates: the draws' prices and
// refusals, the machine ending in the result panel, fragments, a duplicate turned into coins and a
// new item shown, the free draw by video with its countdown, merges, the ten-draw shown result by
// result and summed up, and the handlers standing still while a ten-draw runs.
#include "game/rewards/CapsulePanel.h"

#include "RewardScreensFixture.h"
#include "engine/core/Objects.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/foundation/HudElements.h"
#include "game/rewards/CapsuleRewardPanel.h"
#include "game/rewards/CapsuleScript.h"
#include "game/rewards/TenTimeItem.h"
#include "game/rewards/TenTimesRewardPanel.h"

namespace {

using Type = GameManager2::CapsuleRewardType;

// A result panel is pushed 3.3 s after its draw: the knob, the roll and the ball's drop.
constexpr int MachineFrames = 215;

// Collects the number sent with each fragment event. It is a function static because the listener
// is a lambda without captures, and SetUp empties it for each test.
std::vector<int>& HeroFlies() {
    static std::vector<int> counts;
    return counts;
}

class CapsulePanelTest : public RewardScreensFixture {
protected:
    // Starts every test with no money, no fragments, both draw counters at zero and a small fixed
    // set of owned heroes and guns. What a test then finds in the record comes from its own
    // amounts and draws.
    void SetUp() override {
        RewardScreensFixture::SetUp();
        SetVideo(+[](eng::VideoAdSettings& s) { s.available = true; });
        HeroFlies().clear();
        ComEventCenter::AddListener(
            ComEventTypeEnum::FlyHeroFragment, +[](int n) { HeroFlies().push_back(n); });
        SaveDataCom& r = Record();
        r.TotalDiamondCount = 0;
        r.TotalGoldCount = 0;
        r.CapsuleHeroTime = r.CapsuleGunTime = 0;
        // The fragment pools are numbered from 1 to 5, while the rarity carried by a result counts
        // from 0.
        for (int raity = 1; raity <= 5; ++raity)
            r.HeroFragment(raity) = r.GunFragment(raity) = 0;
        r.UnLockHeroIdList = std::vector<int>{1};
        r.UnLockGunIdList = std::vector<int>{1, 13};
        r.WatchAdCount = 0;
        r.AdTaskCD = false;
    }
    // Loads the templates of both result screens too, since the machine pushes them itself when a
    // draw ends.
    CapsulePanel& Open() {
        OpenMenu(
            {"Prefabs/UI/CapsulePanel", "Prefabs/UI/CapsuleRewardPanel", "Prefabs/UI/TenTimesRewardPanel"});
        return Push<CapsulePanel>(ComPanelType::CapsulePanel);
    }
    static CapsuleRewardPanel* Result() {
        return dynamic_cast<CapsuleRewardPanel*>(
            PanelManager::Instance()->GetUI(ComPanelType::CapsuleRewardPanel));
    }
    static TenTimesRewardPanel* Summary() {
        return dynamic_cast<TenTimesRewardPanel*>(
            PanelManager::Instance()->GetUI(ComPanelType::TenTimesRewardPanel));
    }
    // The result panel is on top once the machine has run; its collect closes it.
    void CollectResult() {
        RunFrames(MachineFrames);
        ASSERT_TRUE(OnTop(ComPanelType::CapsuleRewardPanel));
        Tap(Result()->btn_Get);
        RunFrames(15);
    }
    // Shows a result as the draws leave it, on the result panel pushed over the machine.
    CapsuleRewardPanel& ShowResult(Type type, int id, int raity, int count, bool owned) {
        GameManager2& s = Shared();
        s.CapsuleRewardTy = type;
        s.CapsuleRewardId = id;
        s.CapsuleRewardRaity = raity;
        s.CapsuleRewardCount = count;
        s.isHaveGetHeroOrGun = owned;
        // The panel reads the shared result as it opens, so all the fields above must be set
        // before this push.
        PanelManager::Instance()->PushPanel(ComPanelType::CapsuleRewardPanel);
        RunFrames(15);
        return *Result();
    }
    // Counts the cells from the second child on; the first is left out whatever it is. Cells
    // already marked for destruction are skipped, and a missing parent gives 0.
    static int Cells(const TenTimesRewardPanel& summary) {
        int n = 0;
        eng::GameObject* parent = Live(summary.itemParent);
        for (int i = 1; parent && i < parent->childCount(); ++i)
            if (parent->GetChild(i)->GetComponent<TenTimeItem>() && !parent->GetChild(i)->IsMarkedDestroyed())
                ++n;
        return n;
    }
};

TEST_F(CapsulePanelTest, EachDrawRefusesBelowItsPriceAndOtherwiseRunsTheMachineToItsResult) {
    struct Case {
        const char* name;
        eng::Handle<eng::GameObject> CapsulePanel::*button;
        int diamonds;
        // Equal to the starting amount when the draw is refused. This one number therefore decides
        // which path the case takes below.
        int diamondsAfter; // or the same: refused
    } cases[] = {
        {"single, 19 diamonds", &CapsulePanel::OneTimeBtn, 19, 19},
        {"single, exactly 20", &CapsulePanel::OneTimeBtn, 20, 0},
        {"ten, 189 diamonds", &CapsulePanel::TenTimeBtn, 189, 189},
        {"ten, exactly 190", &CapsulePanel::TenTimeBtn, 190, 0},
    };
    CapsulePanel& panel = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toasts.clear();
        Record().TotalDiamondCount = c.diamonds;
        Tap(panel.*c.button);
        EXPECT_EQ(Record().TotalDiamondCount, c.diamondsAfter);
        const bool refused = c.diamondsAfter == c.diamonds;
        EXPECT_EQ(Toasted("Insufficient Diamond!"), refused ? 1 : 0);
        // The mask covers the screen's buttons from the press until the result panel closes.
        EXPECT_EQ(Shown(panel.MaskObj), !refused);
        if (refused) continue;
        // At 60 frames a second, 190 frames are about 3.17 s, just short of the 3.3 s that the
        // machine needs. The remaining 25 frames take it past that moment.
        RunFrames(190);
        EXPECT_FALSE(OnTop(ComPanelType::CapsuleRewardPanel)) << "not before the ball has dropped";
        RunFrames(MachineFrames - 190);
        EXPECT_TRUE(OnTop(ComPanelType::CapsuleRewardPanel));
        EXPECT_TRUE(Shown(panel.MaskObj));
        if (panel.TenTimeBtn == panel.*c.button) {
            // Collecting a result starts the next draw of the ten, so each needs a full run of the
            // machine. After the tenth only the short wait for the summary is left.
            for (int i = 0; i < 10; ++i) {
                Tap(Result()->btn_Get);
                RunFrames(i < 9 ? MachineFrames : 30);
            }
            // The summary's button works only when all ten cells are out, so the test waits for
            // them before tapping it.
            RunFrames(110);
            Tap(Summary()->btn_Get);
            RunFrames(15);
        } else {
            Tap(Result()->btn_Get);
            RunFrames(15);
        }
        EXPECT_FALSE(Shown(panel.MaskObj));
        EXPECT_TRUE(OnTop(ComPanelType::CapsulePanel));
    }
    // One single draw raised the hero pity counter and shows it; the ten-fold draw did not.
    EXPECT_EQ(Record().CapsuleHeroTime, 1);
    EXPECT_EQ(TextOf(panel.CapsuleCountText), "[<color=#FFB900>1</color>/20]");
}

TEST_F(CapsulePanelTest, TheResultShowsFragmentsANewItemOrADuplicateTurnedIntoCoinsOnce) {
    Open();
    {
        SCOPED_TRACE("hero fragments");
        // The result's rarity 2 selects purple for both the fragment picture and the ball.
        CapsuleRewardPanel& result = ShowResult(Type::HeroFragment, 2, 2, 37, false);
        EXPECT_TRUE(Shown(result.FragmentIcon));
        EXPECT_EQ(Live(result.FragmentIcon)->sprite, "UI/Icons/fragment_purple");
        EXPECT_EQ(TextOf(result.CountText), "37");
        EXPECT_FALSE(Shown(result.HeroOrGunRawImage));
        EXPECT_FALSE(Shown(result.TipText));
        EXPECT_EQ(Live(result.Egg)->sprite, "UI/Kit/capsule_ball_purple");
        Tap(result.btn_Get);
        RunFrames(15);
        EXPECT_EQ(HeroFlies(), (std::vector<int>{37})) << "the fragments fly in once";
    }
    {
        SCOPED_TRACE("a hero already owned: Tobin's 200 coins");
        CapsuleRewardPanel& result = ShowResult(Type::Hero, 1, 0, 0, true);
        EXPECT_EQ(TextOf(result.TipText), "You already owned this Hero, Converted into 200 COINs");
        EXPECT_EQ(TextOf(result.NameText), "Tobin");
        // The coins for a duplicate are paid when the panel is shown. Closing it, even with two
        // taps, must not pay them again.
        EXPECT_EQ(Record().TotalGoldCount, 200);
        EXPECT_FALSE(Shown(result.FragmentIcon));
        Tap(result.btn_Get);
        Tap(result.btn_Get);
        RunFrames(15);
        EXPECT_EQ(Record().TotalGoldCount, 200) << "closing adds nothing";
        // The list is not emptied between the blocks, so the one entry is still the 37 from the
        // first block.
        EXPECT_EQ(HeroFlies().size(), 1u) << "and flies nothing";
    }
    {
        SCOPED_TRACE("a gun already owned: Sparrow's 200 coins");
        CapsuleRewardPanel& result = ShowResult(Type::Gun, 1, 0, 0, true);
        EXPECT_EQ(TextOf(result.TipText), "You already owned this Gun, Converted into 200 COINs");
        // The 200 coins from the hero before plus 200 for this gun.
        EXPECT_EQ(Record().TotalGoldCount, 400);
        Tap(result.btn_Close);
        RunFrames(15);
    }
    {
        SCOPED_TRACE("a new gun: its name, its rarity badge");
        CapsuleRewardPanel& result = ShowResult(Type::Gun, 9, 3, 0, false);
        EXPECT_EQ(TextOf(result.NameText), "Shrike");
        EXPECT_EQ(TextOf(result.TipText), "Shrike");
        EXPECT_TRUE(Shown(result.LevelImage));
        EXPECT_EQ(Live(result.LevelImage)->sprite, "UI/Kit/bar_fill_yellow");
        EXPECT_TRUE(Shown(result.HeroOrGunRawImage));
        EXPECT_EQ(ObjectOf(result.HeroOrGunRawImage)->transform().localScale(), (eng::Vec3{2, 2, 1}));
        Tap(result.btn_Get);
        RunFrames(15);
        // The panel object is used again for later results. A badge left on would also appear with
        // a result that has no such badge.
        EXPECT_FALSE(Shown(result.LevelImage)) << "the badge goes with the panel";
    }
    {
        SCOPED_TRACE("a new hero: its description");
        // Rarity 4 gives the red badge, one step above the yellow badge of the rarity 3 gun.
        CapsuleRewardPanel& result = ShowResult(Type::Hero, 16, 4, 0, false);
        EXPECT_EQ(TextOf(result.NameText), "Calder");
        EXPECT_EQ(Live(result.LevelImage)->sprite, "UI/Kit/bar_fill_red");
        EXPECT_FALSE(TextOf(result.TipText).empty());
    }
}

TEST_F(CapsulePanelTest, TheFreeDrawIsAVideoThenWaitsThirtySecondsCountedOnTheButton) {
    CapsulePanel& panel = Open();
    EXPECT_EQ(TextOf(panel.FreeTimeText), "00:00:00");
    ASSERT_TRUE(panel.canClickFree());

    SetVideo(+[](eng::VideoAdSettings& s) { s.available = false; });
    // Without a video on offer the tap only shows a message: no draw is made, and the countdown
    // does not start.
    Tap(panel.FreeBtn);
    EXPECT_EQ(Toasted("ADs cooooling..."), 1);
    EXPECT_EQ(Record().CapsuleHeroTime, 0);
    RunFrames(70); // past the double-tap guard
    SetVideo(+[](eng::VideoAdSettings& s) { s.available = true; });
    Tap(panel.FreeBtn);
    WatchVideo();
    EXPECT_EQ(Record().CapsuleHeroTime, 1);
    EXPECT_EQ(Record().WatchAdCount, 1);
    EXPECT_EQ(Record().TotalDiamondCount, 0) << "free";
    EXPECT_EQ(Record().CanClickFreeTime, clock.Now().AddSeconds(30));
    EXPECT_FALSE(panel.canClickFree());
    EXPECT_TRUE(Shown(panel.MaskObj));
    CollectResult();
    // 3.8 s since the grant: the countdown looked after 0.1 s and has taken off a second three times.
    EXPECT_EQ(TextOf(panel.FreeTimeText), "00:00:27");
    Tap(panel.FreeBtn);
    EXPECT_FALSE(Overlay().IsModalActive()) << "no video while the countdown runs";
    // 1800 frames are 30 s on top of the nearly four already passed, so the countdown has
    // certainly ended and must stop at zero.
    RunFrames(30 * 60);
    EXPECT_EQ(TextOf(panel.FreeTimeText), "00:00:00");
    EXPECT_TRUE(panel.canClickFree());
}

TEST_F(CapsulePanelTest, AMergeButtonShowsAtItsCostAndSpendsExactlyIt) {
    // One fragment short of the cost, so the button has to stay hidden.
    Record().HeroFragment(1) = 499; // green heroes cost 500
    Record().GunFragment(4) = 1200; // gold guns cost 1200
    CapsulePanel& panel = Open();
    EXPECT_FALSE(Shown(panel.MergeGreenHero));
    EXPECT_EQ(TextOf(panel.GreenHeroText1), "499/500");
    Record().HeroFragment(1) = 500;
    // The pool was changed behind the screen's back. This event makes the panel compare the
    // fragments with the costs again and show the button.
    ComEventCenter::Broadcast(ComEventTypeEnum::RefreshFrament);
    EXPECT_TRUE(Shown(panel.MergeGreenHero));
    Tap(panel.MergeGreenHero);
    RunFrames(15);
    // 500 - 500 = 0. Having exactly the cost is enough, and nothing is left over or taken beyond
    // it.
    EXPECT_EQ(Record().HeroFragment(1), 0);
    ASSERT_TRUE(OnTop(ComPanelType::CapsuleRewardPanel));
    EXPECT_EQ(Shared().CapsuleRewardTy, Type::Hero);
    Tap(Result()->btn_Get);
    RunFrames(15);
    // The empty pool is below the cost again, so the button must have disappeared without an event
    // sent by the test.
    EXPECT_FALSE(Shown(panel.MergeGreenHero));

    Tap(panel.GunBtn);
    // The gun tab repaints the machine blue and shows the gun fragments.
    const CapsuleScript* machine = eng::FindObjectOfType<CapsuleScript>();
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(Live(machine->skin)->sprite, "UI/Kit/capsule_machine_gun");
    EXPECT_TRUE(Shown(panel.GunFrament));
    EXPECT_FALSE(Shown(panel.HeroFrament));
    EXPECT_TRUE(Shown(panel.MergeGoldGun));
    Tap(panel.MergeGoldGun);
    RunFrames(15);
    EXPECT_EQ(Record().GunFragment(4), 0);
    EXPECT_EQ(Shared().CapsuleRewardTy, Type::Gun);
}

TEST_F(CapsulePanelTest, ATenDrawShowsTenResultsThenTheSummaryAndNothingElseStartsMeanwhile) {
    // The 20 diamonds beyond the price would pay for a single draw, and the 5000 green fragments
    // for a merge. When neither happens later, a lack of money or fragments cannot be the reason.
    Record().TotalDiamondCount = 190 + 20;
    Record().HeroFragment(1) = 5000;
    CapsulePanel& panel = Open();
    Tap(panel.TenTimeBtn);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        RunFrames(MachineFrames);
        ASSERT_TRUE(OnTop(ComPanelType::CapsuleRewardPanel));
        EXPECT_EQ(Shared().CapsuleRewardTy == Type::Hero, i == 9) << "nine fragments, then a whole hero";
        Tap(Result()->btn_Get);
    }
    // The tenth result has closed and the summary comes 0.2 s later: the draws, merges and tabs
    // do nothing in between.
    ASSERT_TRUE(Shared().isTenTimes);
    // Read at this point because the ten results may have added green fragments. No frame has run
    // since the last tap, so the test is still in the gap before the summary.
    const int pool = Record().HeroFragment(1);
    Tap(panel.OneTimeBtn);
    Tap(panel.FreeBtn);
    Tap(panel.MergeGreenHero);
    Tap(panel.GunBtn);
    EXPECT_EQ(Record().TotalDiamondCount, 20);
    EXPECT_EQ(Record().HeroFragment(1), pool);
    EXPECT_FALSE(Overlay().IsModalActive());
    // Still set, so the tap on the gun tab did not switch away from the heroes.
    EXPECT_TRUE(panel.isSelectTovik);
    RunFrames(15);
    ASSERT_TRUE(OnTop(ComPanelType::TenTimesRewardPanel));
    TenTimesRewardPanel& summary = *Summary();
    EXPECT_EQ(Shared().typeList.size(), 10u);
    RunFrames(60); // 1.2 s: not every cell is shown yet
    EXPECT_LT(Cells(summary), 10);
    Tap(summary.btn_Get);
    EXPECT_TRUE(OnTop(ComPanelType::TenTimesRewardPanel)) << "the buttons do nothing before the tenth cell";
    RunFrames(40);
    EXPECT_EQ(Cells(summary), 10);
    Flights().clear();
    Tap(summary.btn_Get);
    RunFrames(15);
    EXPECT_FALSE(Shared().isTenTimes);
    EXPECT_TRUE(Shared().typeList.empty());
    // A single result sends its fragment count with this event, but the summary sends 0.
    EXPECT_EQ(HeroFlies().back(), 0) << "every colour's gain flies in";
    EXPECT_EQ(Flights(), (std::vector<Flight>{{false, 10, true}}));
    // Now the single draw runs again.
    Tap(panel.OneTimeBtn);
    // The 20 diamonds kept from the start are spent now, which shows that the block ended with the
    // summary.
    EXPECT_EQ(Record().TotalDiamondCount, 0);
}

} // namespace

namespace {

TEST_F(CapsulePanelTest, ASummaryCellShowsItsRowsItemFragmentsOrCoinPile) {
    struct Case {
        // The type chooses the icon: 0 gun, 1 hero, 2 hero fragment, 3 gun fragment, -1 coins. For
        // coins the id chooses the pile, from -1 for the small one to -3 for the huge one.
        int raity, type, count, id;
        eng::Handle<eng::Image> TenTimeItem::*shown;
        const char* bg;
        const char* picture;
        bool counted;
        // Larger pictures are scaled down so that the piles look alike in width: 300 * 0.4 = 120
        // and 396 * 0.3 = 118.8, both within 2 of 120.
        float scale;
    } cases[] = {
        {3, 0, 0, 9, &TenTimeItem::GunIcon, "UI/Kit/card_gold", "UI/gunpicture/gun_shrike_00", false, 1},
        {4, 1, 0, 16, &TenTimeItem::HeroIcon, "UI/Kit/card_red", "UI/ZhanShiTu/hero_calder_00", false, 1},
        {1, 2, 214, 0, &TenTimeItem::HeroFragmentIcon, "UI/Kit/card", "UI/Icons/fragment_blue", true, 1},
        {0, 3, 90, 0, &TenTimeItem::GunFragmentIcon, "UI/Kit/card", "UI/Icons/fragment_green", true, 1},
        {0, -1, 800, -1, &TenTimeItem::CoinIcon, "UI/Kit/card", "UI/Kit/coin_pile_small", true, 1},
        {0, -1, 1500, -2, &TenTimeItem::CoinIcon, "UI/Kit/card", "UI/Kit/coin_pile_large", true, 0.4f},
        {0, -1, 3000, -3, &TenTimeItem::CoinIcon, "UI/Kit/card", "UI/Kit/coin_pile_huge", true, 0.3f},
    };
    OpenMenu({"Prefabs/UI/TenTimesRewardPanel"});
    const eng::GameObject* summary = eng::Resources::LoadTemplate("Prefabs/UI/TenTimesRewardPanel");
    // The cell is taken straight from the template, without opening the summary. The argument
    // includes inactive children, and the copy is switched on below for the same reason.
    const TenTimeItem* original = summary->GetComponentInChildren<TenTimeItem>(true);
    ASSERT_NE(original, nullptr);
    // The piles' own sizes, as the game's picture loader reports them.
    eng::UiSystem::Get().SetSpriteSizeLookup([](const std::string& path) -> std::optional<eng::Vec2> {
        if (path == "UI/Kit/coin_pile_large") return eng::Vec2{300, 250};
        if (path == "UI/Kit/coin_pile_huge") return eng::Vec2{396, 330};
        // No size is reported for other pictures, so their cells have to manage without one.
        return std::nullopt;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        eng::GameObject* cell = eng::Instantiate(original->gameObject(), eng::Find("PopUpWindows"));
        cell->SetActive(true);
        TenTimeItem& item = *cell->GetComponent<TenTimeItem>();
        item.Init(c.raity, c.type, c.count, c.id);
        // Walks through all five icons, so the check covers the chosen one being shown and also
        // the other four being hidden.
        for (auto icon : {&TenTimeItem::GunIcon, &TenTimeItem::HeroIcon, &TenTimeItem::HeroFragmentIcon,
                          &TenTimeItem::GunFragmentIcon, &TenTimeItem::CoinIcon})
            EXPECT_EQ(Shown(item.*icon), icon == c.shown);
        EXPECT_EQ(Live(item.Bg)->sprite, c.bg);
        EXPECT_EQ(Live(item.*c.shown)->sprite, c.picture);
        EXPECT_EQ(Shown(item.CountBg), c.counted);
        if (c.counted) EXPECT_EQ(TextOf(item.CountText), std::to_string(c.count));
        EXPECT_FLOAT_EQ(ObjectOf(item.*c.shown)->transform().localScale().x, c.scale);
        // Every pile comes out about as wide as the smallest one.
        if (c.shown == &TenTimeItem::CoinIcon)
            EXPECT_NEAR(ObjectOf(item.CoinIcon)->GetComponent<eng::RectTransform>()->sizeDelta().x * c.scale,
                        120, 2);
        eng::Destroy(cell);
    }
    // The lookup belongs to the one shared UI system and would outlive this test, so it is emptied
    // again at the end.
    eng::UiSystem::Get().SetSpriteSizeLookup({});
}

} // namespace
