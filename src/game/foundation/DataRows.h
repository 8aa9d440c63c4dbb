#pragma once
#include <string>
#include <vector>

// The rows of the thirteen read-only tables under "DataAssets". Member names are
// the column names of the assets, misspellings included, in declaration order.
// A few columns are carried and never read by the game; they stay so the assets
// keep one schema.

/// One gun; the id of row i is i + 1.
struct GunItem {
    int Id = 0;
    std::string Prefab;   // template "Prefabs/Gun/" + Prefab
    std::string Name;
    std::string Language;
    std::string PSB;
    int Raity = 0;        // rarity 1..5
    int Fragment = 0;     // fragments of the gun's rarity to merge it, and for each upgrade
    int level2 = 0;
    int Power = 0;        // bullet speed, units per second
    float line = 0;       // aim-line width factor (width = line * 0.05)
    int ca = 0;
    int cn = 0;
    float bbsize = 0;     // bullet scale
    float bblife = 0;     // bullet lifetime, seconds
    std::string eft;
    int attack = 0;       // boss hit points one hit takes
    std::string picture;  // icon "UI/gunpicture/" + picture + "_00" / "_01"
    int resolve = 0;      // coins for a duplicate from a capsule
};

/// One hero; the id of row i is i + 1.
struct HeroItem {
    int id = 0;
    std::string prefab;   // sprite-library name
    std::string name;     // display name and suffix of the hero, enemy and boss templates
    std::string language;
    std::string psb;
    std::string picture;  // portrait "UI/ZhanShiTu/" + picture + "_00" / "_01"
    int resolve = 0;
    int raity = 0;
    int fragment = 0;
    int level2 = 0;
    int level3 = 0;
    int level4 = 0;
    int level5 = 0;
    std::string describe;
};

/// One fixed level; row CurrentLevel - 1.
struct StageItem {
    int id = 0;
    int bullet = 0;  // bullets in the level, 1..10
    int star3 = 0;   // bullets left needed for three stars
    int star2 = 0;   // bullets left needed for two stars
    int star1 = 0;
    int enemy = 0;
    int coin = 0;
    int diamond = 0;
};

/// One chapter; row BossId (chapters count from 0).
struct ChapterItem {
    int id = 0;
    std::string theme;  // background "Background/" + theme
    std::string tile;   // terrain material suffix
    int boss = 0;       // hero id of the chapter's boss
    std::string note;
    int star = 0;       // stars that open the boss fight
    int blood = 0;      // the boss's full hit points
    int box = 0;        // 0 gold, 1 silver, other iron
    int coin = 0;
    int boxcount = 0;
};

/// One shop row; rows 1 and 2 are the coin packs.
struct storeItem {
    int Id = 0;
    int coin = 0;
    int diamond = 0;
    float price = 0;  // diamonds asked
};

/// One capsule colour; row rarity - 1.
struct EggCapsuleItem {
    std::string type;
    int AD = 0;
    int TwentyDiamond = 0;
    int TenTimes = 0;
    int TotalCapsule = 0;
    int MinValue = 0;  // fragment amount of a result of this colour, inclusive bounds
    int MaxValue = 0;
};

/// Columns shared by the two capsule candidate tables.
struct CapsuleRewardColumns {
    std::string Name;
    int Id = 0;     // hero (gun) id a draw or merge of the row's rarity can give
    int Raity = 0;
};

struct CapsuleHeroRewardItem : CapsuleRewardColumns {};
struct CapsuleGunRewardItem : CapsuleRewardColumns {};

/// Columns shared by the three box tables: a reward kind by row position; the
/// opening roll picks one of countList.
struct BoxRewardColumns {
    int id = 0;
    std::string type;
    std::vector<int> countList;
};

struct GoldBoxItem : BoxRewardColumns {};
struct SilverBoxItem : BoxRewardColumns {};
struct IronBoxItem : BoxRewardColumns {};

/// Columns shared by the two offer tables; row i offers the item with id i + 1.
struct OfferColumns {
    std::string name;
    int id = 0;
    int raity = 0;
    int buytype = 0;  // 1 coin slot, 2 diamond slot, other never offered
    float price = 0;
};

/// Hero offers.
struct ActiveItem : OfferColumns {};
/// Gun offers.
struct ActiveGunItem : OfferColumns {};
