// The gun and hero lists of the shipped menu: every item as a cell of the recycling grid in the
// list's order with the state its record gives it, the cells' merge, upgrade and choice, closing
// the list handing the chosen gun or hero to the menu's hero, and the period's offers.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "MenuFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/RecyclingScrollRectItem.h"
#include "game/foundation/TableLookups.h"
#include "game/level/CreatShooter.h"
#include "game/level/Gun.h"
#include "game/level/Shooter.h"
#include "game/menu/ActiveHeroInMain.h"
#include "game/menu/GunIconItem.h"
#include "game/menu/GunPanel.h"
#include "game/menu/HeroIconItem.h"
#include "game/menu/OfferIconItem.h"
#include "game/menu/TovikPanel.h"

namespace {

// Drives the lists through the menu's own buttons and reads the cells the grid shows at that
// moment. The grid reuses its cells, so a cell pointer stands for an item only until the cell is
// bound again; the helpers therefore find cells by item id.
class CollectionListTest : public MenuFixture {
protected:
    template <class P>
    P& Open(const eng::Handle<eng::GameObject>& button) {
        // The cast gives null when the panel on top is of another type, which the expectation then
        // reports.
        Press(button, true);
        auto* panel = dynamic_cast<P*>(Panels().GetPanelPeek());
        EXPECT_NE(panel, nullptr);
        RunFrames(15);  // the pop-in
        return *panel;
    }
    static RecyclingScrollRectItem& Grid(CollectionListPanel& list) { return *Live(list.recyclingScrollRectItem); }

    // Scrolls the grid from its top to its end a few canvas units a frame; every entry and the
    // cell that showed it.
    template <class Cell>
    struct Seen {
        // Several entries can hold the same pointer, because a cell that scrolls out is bound to a
        // later entry. The id is therefore copied at the time.
        Cell* cell;
        int id;  // the item the cell showed for that entry
    };
    template <class Cell>
    std::map<int, Seen<Cell>> ScrollThrough(CollectionListPanel& list) {
        RecyclingScrollRectItem& grid = Grid(list);
        eng::RectTransform& content = *Live(grid.rectContent);
        std::map<int, Seen<Cell>> seen;
        // The scroll distance from the top to the last position. If the content is no taller than
        // the view this is zero or less, and the loop stops after one frame.
        const float end = content.sizeDelta().y - grid.scrollHeigh;
        // The last step is cut to the end, so the bottom row is always reached: with an end of 100
        // the offsets are 0, 37, 74 and 100.
        for (float y = 0;; y = std::min(end, y + 37)) {
            content.SetAnchoredPosition({0, y});
            // The grid needs a frame to bind its cells to the new position, so the map is read
            // only after it.
            RunFrames(1);
            for (const auto& [index, cell] : grid.dic_itemIndex) {
                Cell* c = Live(cell)->template GetComponent<Cell>();
                // A later frame overwrites an earlier one, so an entry keeps its last binding.
                seen[index] = {c, c->ItemId()};
            }
            if (y >= end) break;
        }
        return seen;
    }
    // The cell now showing `id`, or null.
    template <class Cell>
    static Cell* CellOf(CollectionListPanel& list, int id) {
        // Searches only the entries that have a cell now, so an item scrolled out of the grid's
        // reach gives null. The tests assert the result before using it.
        for (const auto& [index, cell] : Grid(list).dic_itemIndex)
            if (Cell* c = Live(cell)->template GetComponent<Cell>(); c && c->ItemId() == id) return c;
        return nullptr;
    }
    // A dead handle counts as hidden. The check covers the object's own switch and not its
    // parents', so it answers for the cell's layout alone.
    static bool Shown(const eng::Handle<eng::GameObject>& go) { return Live(go) && Live(go)->activeSelf(); }
    template <class T>
    static bool Shown(const eng::Handle<T>& c) { return Live(c) && Live(c)->gameObject().activeSelf(); }
    static std::string TextOf(const eng::Handle<eng::Text>& t) { return Live(t) ? Live(t)->text : "<none>"; }
    static std::string Sprite(const eng::Handle<eng::Image>& i) { return Live(i) ? Live(i)->sprite : "<none>"; }
    // Gives 4 when the menu's hero holds gun 4, -1 for a different gun and 0 for none. The held
    // object is an instance, so its name is the prefab's name with "(Clone)" added.
    static int HeldGun() {
        Shooter* hero = Live(CreatShooter::Instance()->player)->GetComponent<Shooter>();
        Gun* gun = Live(hero->_gun);
        return gun ? gun->gameObject().name() == GameManager2::GetGunPrefabName(4) + "(Clone)" ? 4 : -1 : 0;
    }
};

TEST_F(CollectionListTest, ScrollingTheGunListShowsEveryGunOnceInRecycledCellsWithItsState) {
    // The owned guns are stored out of order and the list must sort them. The level and skin
    // tables are keyed by id minus one, so index 3 below belongs to gun 4.
    Record().UnLockGunIdList = std::vector<int>{4, 1, 13};
    Record().CurrentGunId = 4;
    Record().GunLevelDic[3] = 3;
    Record().GunSkinDic[3] = 1;
    Record().GreenGunFragment = 500;  // gun 1 can go up a level, gun 2 can be merged
    Record().RedGunFragment = 1500;   // one short of the red guns
    ComposeUIManager& menu = EnterMenu();
    GunPanel& list = Open<GunPanel>(menu.btn_Gun);

    // Three groups, each by id: the owned guns 1, 4 and 13, then gun 2, which can be merged, then
    // the rest. canMergeGunList also names gun 1, because a level it can afford counts there too,
    // but gun 1 keeps its place among the owned.
    EXPECT_EQ(list.Order(), (std::vector<int>{1, 4, 13, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(TextOf(list.CountText), "[<color=#FFB900>3</color>/13]");
    EXPECT_EQ(list.canMergeGunList, (std::vector<int>{1, 2}));
    // Thirteen guns in rows of three need five rows, so the last row can only appear in cells that
    // showed something else before.
    EXPECT_EQ(Grid(list).totalCreatItemCount, 12) << "four rows of three: fewer cells than guns";

    const auto seen = ScrollThrough<GunIconItem>(list);
    ASSERT_EQ(seen.size(), 13u);
    std::set<int> ids;
    std::set<GunIconItem*> cells;
    for (const auto& [index, shown] : seen) {
        ids.insert(shown.id);
        cells.insert(shown.cell);
        EXPECT_EQ(shown.id, list.Order()[index]);
    }
    EXPECT_EQ(ids.size(), 13u) << "every gun once";
    EXPECT_LE(cells.size(), 12u) << "the cells were recycled";

    // Each cell as its gun's record has it (the last binding of each entry).
    struct Want {
        // One row for each state: owned with a level to buy, in use, owned without a level image,
        // locked but affordable, and locked out of reach. The gun in use hides its select button.
        // Gun 2 keeps its mask while the merge button shows, and gun 12, with 1500 of 1600
        // fragments, has the locked text instead.
        int id;
        bool selected, select, upgrade, merge, mask, notUnlock, levelImage, di;
        const char* picture;
        const char* level;
    } wants[] = {
        {1, false, true, true, false, false, false, true, true, "UI/gunpicture/gun_sparrow_00", "1"},
        {4, true, true, false, false, false, false, true, false, "UI/gunpicture/gun_grouse_01", "3"},
        {13, false, true, false, false, false, false, false, false, "UI/gunpicture/gun_skyburner_00", "1"},
        {2, false, false, false, true, true, false, false, true, "UI/gunpicture/gun_wren_00", "1"},
        {12, false, false, false, false, true, true, false, true, "UI/gunpicture/gun_firecrest_00", "1"},
    };
    for (const Want& w : wants) {
        SCOPED_TRACE(w.id);
        GunIconItem* cell = nullptr;
        // Finds the cell that last showed this gun during the scroll.
        for (const auto& [index, shown] : seen)
            if (shown.id == w.id) cell = shown.cell;
        ASSERT_NE(cell, nullptr);
        // The cell may have been bound again since; bind it to this gun once more, as the grid does.
        cell->Init(w.id);
        EXPECT_EQ(Shown(cell->Selected), w.selected);
        EXPECT_EQ(Shown(cell->btn_Select), w.select);
        EXPECT_EQ(Shown(cell->btn_UpGrade), w.upgrade);
        EXPECT_EQ(Shown(cell->btn_Merge), w.merge);
        EXPECT_EQ(Shown(cell->btn_MaskObj), w.mask);
        EXPECT_EQ(Shown(cell->NotUnlockText), w.notUnlock);
        EXPECT_EQ(Shown(cell->LevelImage), w.levelImage);
        EXPECT_EQ(Shown(cell->Di), w.di);
        EXPECT_EQ(Sprite(cell->Icon), w.picture);
        EXPECT_EQ(TextOf(cell->LevelText), w.level);
    }
    // Rarity colours, sprites and money text of the red gun: a pool above 1000 reads in thousands.
    GunIconItem& red = *seen.rbegin()->second.cell;
    // Which cell is taken doesn't matter, since this call binds it to gun 12 whatever it showed
    // before.
    red.Init(12);
    EXPECT_EQ(TextOf(red.CurrentFragmentText), "1.50K");
    EXPECT_EQ(TextOf(red.TotalFragmentText), "/1.60K");
    EXPECT_EQ(Sprite(red.Bg), "UI/Kit/card_red");
    EXPECT_EQ(Sprite(red.FragmentIcon), "UI/Icons/fragment_red");
    // Colour channels run from 0 to 1, so they are scaled by 255 below and compared with a small
    // tolerance for float rounding.
    const eng::Color redText = Live(red.CurrentFragmentText)->color;
    EXPECT_NEAR(redText.r * 255, 198, 1e-3);
    EXPECT_NEAR(redText.g * 255, 0, 1e-3);
    EXPECT_NEAR(redText.b * 255, 20, 1e-3);
}

TEST_F(CollectionListTest, ScrollingTheHeroListShowsEveryHeroAndTheMergeableOnesFirstAfterTheOwned) {
    Record().UnLockHeroIdList = std::vector<int>{3};
    Record().HeroId = 3;
    // This pool covers the merge of hero 16, which moves it from the last place by id to index 1,
    // right behind hero 3.
    Record().RedHeroFragment = 1600;
    ComposeUIManager& menu = EnterMenu();
    TovikPanel& list = Open<TovikPanel>(menu.btn_Tovik);
    EXPECT_EQ(list.Order().size(), 16u);
    EXPECT_EQ(list.Order()[1], 16) << "the red hero the pool merges comes right after the owned one";
    const auto seen = ScrollThrough<HeroIconItem>(list);
    ASSERT_EQ(seen.size(), 16u);
    std::set<int> ids;
    for (const auto& [index, shown] : seen) {
        EXPECT_EQ(shown.id, list.Order()[index]);
        ids.insert(shown.id);
    }
    // Sixteen entries with sixteen different ids mean that no hero is missing and none is shown
    // twice.
    EXPECT_EQ(ids.size(), 16u);
    EXPECT_EQ(TextOf(list.CountText), "[<color=#FFB900>1</color>/16]");
}

TEST_F(CollectionListTest, AMergeSpendsItsCostOnceAndEveryCellOfTheRarityFollowsAStaleButtonSpendsNothing) {
    Record().UnLockGunIdList = std::vector<int>{1, 13};
    Record().GreenGunFragment = 500;
    ComposeUIManager& menu = EnterMenu();
    GunPanel& list = Open<GunPanel>(menu.btn_Gun);
    GunIconItem* one = CellOf<GunIconItem>(list, 1);
    GunIconItem* two = CellOf<GunIconItem>(list, 2);
    GunIconItem* three = CellOf<GunIconItem>(list, 3);
    ASSERT_TRUE(one && two && three);
    ASSERT_TRUE(Shown(two->btn_Merge));
    ASSERT_TRUE(Shown(one->btn_UpGrade));

    // The merge costs the whole pool of 500. The new gun is appended to the owned list, which
    // therefore reads 1, 13, 2, and the same cell changes from locked to owned without the list
    // being opened again.
    Press(two->btn_Merge);
    EXPECT_EQ(Record().GreenGunFragment, 0);
    EXPECT_EQ(*Record().UnLockGunIdList, (std::vector<int>{1, 13, 2}));
    EXPECT_TRUE(two->isUnLock);
    EXPECT_TRUE(Shown(two->btn_Select));
    EXPECT_TRUE(Shown(two->LevelImage));
    EXPECT_FALSE(Shown(two->btn_MaskObj));
    EXPECT_FALSE(Shown(two->btn_Merge));
    EXPECT_FALSE(Shown(one->btn_UpGrade)) << "the shared green pool is spent";
    EXPECT_EQ(TextOf(one->CurrentFragmentText), "0");
    EXPECT_TRUE(Shown(three->NotUnlockText)) << "a blue gun keeps its look";

    // The pool falls elsewhere (a capsule merge) while a cell still shows its upgrade.
    Record().GreenGunFragment = 500;
    // The broadcast makes the cells read the pool again, which brings gun 1's upgrade button back.
    ComEventCenter::Broadcast(ComEventTypeEnum::RefreshGunSelectText, 1, true);
    ASSERT_TRUE(Shown(one->btn_UpGrade));
    Record().GreenGunFragment = 120;
    // No broadcast followed the drop to 120, so the button is still there. The press itself has to
    // compare the pool with the cost; otherwise it would raise the level or take the pool below
    // zero.
    Press(one->btn_UpGrade);
    EXPECT_EQ(Record().GreenGunFragment, 120);
    EXPECT_EQ(Record().GetGunLevel(0), 1);
    EXPECT_FALSE(Shown(one->btn_UpGrade)) << "the stale button goes";
}

TEST_F(CollectionListTest, TheThirdLevelDressesTheGunInItsSecondSkinAndTheMaskSaysWhereFragmentsComeFrom) {
    Record().UnLockGunIdList = std::vector<int>{5, 13};
    Record().CurrentGunId = 5;
    // Index 4 is gun 5, which starts one level below its second skin.
    Record().GunLevelDic[4] = 2;
    Record().BlueGunFragment = 1700;
    ComposeUIManager& menu = EnterMenu();
    GunPanel& list = Open<GunPanel>(menu.btn_Gun);
    GunIconItem* five = CellOf<GunIconItem>(list, 5);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(Sprite(five->Icon), "UI/gunpicture/gun_bittern_00");
    EXPECT_TRUE(Shown(five->Di));
    // Another gun's id is put here so that the upgrade writing 5 can be noticed.
    Shared().SelectGunId = 1;

    // Each upgrade here costs 800: 1700 falls to 900 at level 3, which brings skin 1, and then to
    // 100 at level 4, which keeps that skin.
    Press(five->btn_UpGrade);
    EXPECT_EQ(Record().BlueGunFragment, 900);
    EXPECT_EQ(Record().GetGunLevel(4), 3);
    EXPECT_EQ(Record().GetGunSkin(4), 1);
    EXPECT_EQ(Sprite(five->Icon), "UI/gunpicture/gun_bittern_01");
    // The picture of the second skin has its own position and scale, so the upgrade must set these
    // along with the sprite.
    EXPECT_EQ(Live(five->Icon)->gameObject().transform().localPosition(), (eng::Vec3{140, -142, 0}));
    EXPECT_EQ(Live(five->Icon)->gameObject().transform().localScale(), (eng::Vec3{0.9f, 0.9f, 1}));
    EXPECT_FALSE(Shown(five->Di));
    EXPECT_EQ(TextOf(five->LevelText), "3");
    EXPECT_EQ(Shared().SelectGunId, 5) << "the gun in use goes back to the hero in its new skin";
    Press(five->btn_UpGrade);
    EXPECT_EQ(Record().GetGunLevel(4), 4);
    EXPECT_EQ(Record().GetGunSkin(4), 1);
    EXPECT_EQ(Record().BlueGunFragment, 100);

    GunIconItem* nine = CellOf<GunIconItem>(list, 9);
    ASSERT_NE(nine, nullptr);
    // Emptied first, so that comparing the whole list below proves the click gave exactly one
    // toast.
    toasts.clear();
    UIEventListener::Get(*Live(nine->btn_MaskObj)).OnClick.Invoke(*Live(nine->btn_MaskObj));
    EXPECT_EQ(toasts, (std::vector<std::string>{
                          "tips2:Insufficient Fragment,\nGo<color=#FFFE09> Capsule</color> Machine for merge"}));
}

TEST_F(CollectionListTest, ChoosingAGunAndAHeroInTheListsPutsThemOnTheMenusHeroWhenTheListCloses) {
    Record().UnLockGunIdList = std::vector<int>{1, 4, 13};
    Record().UnLockHeroIdList = std::vector<int>{3, 7};
    Record().CurrentGunId = 1;
    Record().HeroId = 3;
    ComposeUIManager& menu = EnterMenu();
    GunPanel& guns = Open<GunPanel>(menu.btn_Gun);
    GunIconItem* one = CellOf<GunIconItem>(guns, 1);
    GunIconItem* four = CellOf<GunIconItem>(guns, 4);
    ASSERT_TRUE(one && four);
    EXPECT_TRUE(Shown(one->Selected));

    // The choice moves the selected mark from one cell to the other and goes into SelectGunId
    // only. Closing the list is what copies it to the record and puts the gun in the hero's hands.
    Press(four->btn_Select);
    EXPECT_TRUE(Shown(four->Selected));
    EXPECT_FALSE(Shown(four->btn_Select));
    EXPECT_FALSE(Shown(one->Selected));
    EXPECT_TRUE(Shown(one->btn_Select));
    EXPECT_EQ(Shared().SelectGunId, 4);
    EXPECT_EQ(Record().CurrentGunId, 1) << "nothing changes before the list closes";
    EXPECT_NE(HeldGun(), 4);

    Press(guns.btn_Close);
    EXPECT_EQ(Panels().GetPanelPeek(), nullptr);
    EXPECT_EQ(Record().CurrentGunId, 4);
    EXPECT_EQ(HeldGun(), 4) << "the menu's hero holds the chosen gun";

    TovikPanel& heroes = Open<TovikPanel>(menu.btn_Tovik);
    HeroIconItem* seven = CellOf<HeroIconItem>(heroes, 7);
    ASSERT_NE(seven, nullptr);
    Press(seven->btn_Select);
    Press(heroes.btn_Close);
    // A chosen hero replaces the menu's hero object itself, which the name built from hero 7's
    // table row shows.
    EXPECT_EQ(Record().HeroId, 7);
    EXPECT_EQ(Live(CreatShooter::Instance()->player)->name(),
              "Shooter" + HeroRowOrFallback(7)->name + "(Clone)");

    // Closing without a choice hands the current gun again; an opening within the menu's 15 s
    // rhythm builds nothing anew.
    Record().UnLockGunIdList->push_back(6);
    Open<GunPanel>(menu.btn_Gun);
    // The record now owns four guns, but the list has 13 entries either way. Only the count text
    // can tell whether it was rebuilt.
    EXPECT_EQ(guns.Order().size(), 13u);
    EXPECT_EQ(TextOf(guns.CountText), "[<color=#FFB900>3</color>/13]") << "not rebuilt";
    Press(guns.btn_Close);
    EXPECT_EQ(Record().CurrentGunId, 4);
    // 960 frames are 16 s, one second past the limit, so the next opening has to build the list
    // again and count gun 6.
    RunFrames(16 * 60);
    Open<GunPanel>(menu.btn_Gun);
    EXPECT_EQ(TextOf(guns.CountText), "[<color=#FFB900>4</color>/13]") << "rebuilt after 15 s";
}

} // namespace
