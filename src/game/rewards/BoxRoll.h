#pragma once
#include "game/rewards/RewardTypes.h"

class SaveDataCom;

/// What one box gave.
struct BoxReward {
    enum class What { Nothing, Diamonds, Coins, HeroFragments, GunFragments };

    What what = What::Nothing;
    bool opened = false;  ///< the box kind was known (1 gold, 2 silver, 3 iron)
    BoxKind kind = BoxKind::Gold;
    int row = -1;         ///< the table row rolled
    int amount = 0;       ///< diamonds, coins or fragments granted
    int colour = 0;       ///< fragments: colour index 0 (green) to 4 (red)
    int openedCount = 0;  ///< the kind's count of boxes opened so far, for its analytics event
};

/// The box-opening roll: picks a row of the kind's box table, then one of the row's amounts,
/// and grants it at once. Gold rows are diamonds, then purple, gold and red fragments (every
/// row from the fourth on is red); silver and iron rows are coins, then blue, then green
/// fragments. Fragments go to the hero or the gun pools with equal chance. A row without
/// amounts grants nothing. In a level the kind's count of boxes picked up in the level drops
/// by one. The roll panel shows the reward, plays the effects and sends the fly events.
/// Main thread only.
class BoxRoll {
public:
    /// `inLevel`: the roll runs in a level scene, not in "Main".
    BoxRoll(SaveDataCom& record, bool inLevel);

    /// Opens one box of `openBoxType` (`GameManager2.OpenBoxType`); any other value grants
    /// nothing and changes nothing.
    BoxReward Open(int openBoxType);

private:
    SaveDataCom& m_record;
    bool m_inLevel;
};
