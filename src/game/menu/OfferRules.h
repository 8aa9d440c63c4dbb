#pragma once
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "game/foundation/SaveDataCom.h"
#include "game/rewards/RewardTypes.h"

class GameManager2;

// The limited-time offers without their screens: two items the player does not own, one sold for
// coins and one for diamonds, drawn anew every offer period of three days; what an offer costs and
// what buying it does. Main thread only.
class OfferRules {
public:
    static constexpr int Empty = -1;
    static constexpr double PeriodDays = 3;

    // One offer row: which slot may offer the item (1 coins, 2 diamonds, other never) and its price.
    struct Offer {
        int row = -1;  // the index of the row used (the last whose id is the item's)
        int buytype = 0;
        float price = 0;
    };

    struct Draw {
        int coinId = Empty;
        int diamondId = Empty;
    };

    struct Purchase {
        Refusal refusal = Refusal::None;
        int charged = 0;           // taken from the coins or the diamonds
        bool owned = false;        // the item is now owned (it joined the list, or was already there)
        bool conversion = false;   // a hero owned meanwhile, bought for diamonds: the detail panel pays coins for it
        bool showDetail = false;   // the list closes and the item's detail panel opens
        bool hideCell = false;     // the offer goes: the item is owned
    };

    OfferRules(SaveDataCom& record, CapsuleKind kind);

    // Whole seconds from `now` to the period's end, truncated and kept within int.
    static int SecondsLeft(eng::DateTime end, eng::DateTime now);
    // "hh:mm:ss" of the countdowns.
    static std::string TimeText(int seconds);
    // The price as the offer shows it: the shortest text that reads back as the same number, with "."
    // ("800", "250.5").
    static std::string PriceText(float price);

    // The offer row of `id`, or none when no row names it.
    std::optional<Offer> OfferOf(int id) const;
    // The stored ids of the two slots.
    int CoinSlot() const;
    int DiamondSlot() const;

    // Draws both slots anew: each offers, uniformly, one not-owned item of its slot that it did not
    // offer before; a slot without such an item is left empty.
    Draw DrawOffers();
    // Buys offer `id` in the manner of its row: the price must be below the balance. A gun, or a hero
    // in the coin slot, owned meanwhile costs nothing and only takes the offer away.
    Purchase Buy(int id, GameManager2* shared);

    // The offer clock of the menu: a new period of three days from `now`; both lists draw anew at
    // their next opening.
    static void StartNewPeriod(SaveDataCom& record, eng::DateTime now);

private:
    int& Slot(bool coins) const;

    SaveDataCom& m_record;
    CapsuleKind m_kind;
};
