#pragma once
#include "game/rewards/RewardTypes.h"

class GameManager2;
class SaveDataCom;

/// The six new-item badges of the box screen, as they stood when it opened.
struct BoxBadges {
    bool goldBox = false, goldKey = false;
    bool silverBox = false, silverKey = false;
    bool ironBox = false, ironKey = false;
};

/// The box screen's openings: by a key of the box's kind, by currency (gold 20 diamonds, silver
/// 2000 coins, iron 200 coins) or by a video (iron). An opening removes the box from the record
/// and sets `OpenBoxType`; the screen then pushes the box-opening roll (BoxRoll), which grants
/// the contents. In a level (any scene but "Main") every opening of a kind also takes one from
/// that kind's count of keys picked up in the level, so the level-end screen no longer shows it.
/// Refusals come in the order the checks are made: currency, then box, then key. Main thread only.
class BoxRules {
public:
    static constexpr int GoldDiamonds = 20;
    static constexpr int SilverCoins = 2000;
    static constexpr int IronCoins = 200;

    /// `inLevel`: the screen runs in a level scene, not in "Main".
    BoxRules(SaveDataCom& record, GameManager2& shared, bool inLevel);

    /// The screen opens: the badges as they were, and all six cleared.
    BoxBadges TakeBadges();

    /// "No Box!" or "No Key!", or the box opened with one of its keys.
    Refusal OpenWithKey(BoxKind kind);
    /// "Insufficient Diamond!" (gold) or "Insufficient Coin!" (silver, iron), "No Box!", or the
    /// box opened for its price; the screen then sends `ReduceCurrency`.
    Refusal OpenWithCurrency(BoxKind kind);
    /// The video button's check after its guard: "No Box!" while no iron box is owned.
    Refusal CanOpenByVideo() const;
    /// The video's grant: opens an iron box only while one is owned (a key opening may have
    /// taken the last one while the video played); otherwise "No Box!" and nothing opens. The
    /// video helper has counted the daily video task already.
    Refusal OpenByVideo();

private:
    struct Fields;
    static const Fields& Of(BoxKind kind);
    void Open(BoxKind kind);

    SaveDataCom& m_record;
    GameManager2& m_shared;
    bool m_inLevel;
};
