#pragma once
#include <string>
#include <vector>

#include "game/foundation/SaveDataCom.h"
#include "game/rewards/RewardTypes.h"

// The rules of the gun and hero collection that need no screen: an item's rarity, fragment cost
// and pool, what its cell shows, the order of the list, and the merge and the upgrade, which spend
// from the pool of the item's rarity. The pool is looked at again at every spend, so a cell left
// showing a button after the pool fell elsewhere (the fragment shop, a capsule) spends nothing.
// Main thread only.
class CollectionRules {
public:
    // What a cell shows of its buttons and marks.
    struct CellLook {
        bool owned = false;
        bool current = false;     // the item in use: its Selected mark shows
        bool select = false;      // btn_Select: every owned item
        bool upgrade = false;     // btn_UpGrade: owned, and the pool holds the cost
        bool merge = false;       // btn_Merge: not owned, and the pool holds the cost
        bool mask = false;        // btn_MaskObj: the cover over an item not owned
        bool notUnlock = false;   // NotUnlockText: not owned, and the pool falls short
        bool levelImage = false;  // the level badge: owned, never on the rocket
        bool di = false;          // the decoration: first skin only, never on the rocket
    };

    enum class Spend {
        Done,
        Short,         // the pool holds less than the cost: nothing changed
        AlreadyOwned,  // a merge of an item owned meanwhile: nothing spent, the cell shows it owned
    };

    struct UpgradeResult {
        Spend spend = Spend::Short;
        int level = 0;            // the new level
        bool secondSkin = false;  // the item wears its second skin from this upgrade on
    };

    CollectionRules(SaveDataCom& record, CapsuleKind kind);

    CapsuleKind Kind() const { return m_kind; }
    // Table rows of the kind; 0 without the table.
    int Rows() const;
    bool HasRow(int id) const;
    // Rarity 1..5 from the row (0 for an id outside the table).
    int Rarity(int id) const;
    int Cost(int id) const;
    // The stored pool of the item's rarity; 0 for a rarity outside 1..5.
    int Pool(int id) const;
    bool Owns(int id) const;
    int Level(int id) const;
    int Skin(int id) const;
    // The item in use: CurrentGunId or HeroId.
    int CurrentId() const;
    std::string Name(int id) const;
    // "UI/gunpicture/<picture>_00" (or "_01" for the second skin); "UI/ZhanShiTu/..." for heroes.
    std::string Picture(int id, int skin) const;

    // The scale of a gun's picture in the collection: the first three guns are drawn larger than
    // the rest and are shown at 0.8, the others at 0.9.
    static float GunPictureScale(int id);

    // What the cell of `id` shows when it is bound (the decoration by the stored skin).
    CellLook Look(int id) const;

    // The list: owned items by rarity (equal rarities in stored order), then the items whose pool
    // suffices for a merge (in table order), then the rest (guns by rarity, heroes in table order).
    // `canMerge` receives the mergeable ids.
    std::vector<int> ListOrder(std::vector<int>* canMerge = nullptr) const;
    // Positions of the list: guns 1 to 13 (the gatling and the grenade are not collected), every hero.
    int ListCount() const;

    // One more level for the cost, when the pool still holds it; from level 3 on the second skin.
    UpgradeResult Upgrade(int id);
    // The item for the cost, when the pool still holds it and the item is not owned yet.
    Spend Merge(int id);

private:
    int* PoolRef(int id);
    SaveDataCom::IdList& OwnedList() const;
    SaveDataCom::IntDic& LevelDic() const;
    SaveDataCom::IntDic& SkinDic() const;

    SaveDataCom& m_record;
    CapsuleKind m_kind;
};
