#pragma once
#include "game/rewards/RewardTypes.h"

class GameManager2;
class SaveDataCom;

/// What the capsule result panel shows for the last draw or merge result.
struct CapsuleResultView {
    enum class What { HeroFragments, GunFragments, NewHero, NewGun, OwnedHero, OwnedGun };

    What what = What::HeroFragments;
    int id = 0;     ///< colour index 0 to 4 for fragments; the hero or gun id for a whole item
    int count = 0;  ///< the fragment amount
    int coins = 0;  ///< an owned item's conversion, already added to the coins

    bool Fragments() const { return what == What::HeroFragments || what == What::GunFragments; }
    bool Owned() const { return what == What::OwnedHero || what == What::OwnedGun; }
};

/// The record side of the capsule result panels: the coins of an owned item when its panel
/// opens, the ten-draw record the summary shows, and the end of a ten-draw when the summary
/// closes. The panels play the effects, the preview and the flies. Main thread only.
class CapsuleResultRules {
public:
    CapsuleResultRules(SaveDataCom& record, GameManager2& shared);

    /// The result panel opens (once per opening). An owned whole item is converted now: its
    /// `resolve` is added to the coins and the owned flag cleared, so the screen sends
    /// `FreshCoins` and shows the conversion text. During a ten-draw the result also joins the
    /// ten-draw record (`raityList`, `typeList`, `countList`, `idList`).
    CapsuleResultView Opened();

    /// The ten-draw summary closes: its record is cleared and the ten-draw ends. Returns the
    /// kind of the ten-draw, whose fragment gains the screen flies in.
    CapsuleKind SummaryClosed();

private:
    void Record(int raity, int type, int count, int id);

    SaveDataCom& m_record;
    GameManager2& m_shared;
};
