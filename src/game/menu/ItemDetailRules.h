#pragma once
#include <string>

#include "game/foundation/DataRows.h"
#include "game/foundation/SaveDataCom.h"
#include "game/menu/CollectionRules.h"
#include "game/rewards/RewardTypes.h"

class GameManager2;

// The bookkeeping of the gun and hero detail panels without their screen: an item's rarity,
// fragment pool, cost, level and skin, the upgrade (which looks at the pool again before it
// spends), the choice of an item with its skin, the three-day offer's purchase, and the coins a
// hero offer already owned turns into. The gun panel's stat bars are counted here too.
// Main thread only.
class ItemDetailRules {
public:
    // What an offer purchase did.
    enum class Purchase {
        Bought,
        AlreadyOwned,  // obtained meanwhile: nothing was charged
        Short,         // the price is not below the balance: nothing changed
        NoOffer,       // the item has no offer row, or the row sells for neither currency
    };

    // The marks of the gun panel's three bars.
    struct StatMarks {
        int firing = 0;
        int muzzle = 0;
        int caliber = 0;
    };

    ItemDetailRules(SaveDataCom& record, GameManager2* shared, CapsuleKind kind);

    CapsuleKind Kind() const { return m_kind; }
    // The item's rarity, cost, pool, level, skin, ownership and name, as the list's cells read them.
    int Rarity(int id) const { return m_items.Rarity(id); }
    int Cost(int id) const { return m_items.Cost(id); }
    int Pool(int id) const { return m_items.Pool(id); }
    int Level(int id) const { return m_items.Level(id); }
    int Skin(int id) const { return m_items.Skin(id); }
    bool Owns(int id) const { return m_items.Owns(id); }
    // The upgrade is offered: owned, and the pool holds the cost.
    bool CanUpgrade(int id) const;
    std::string Name(int id) const { return m_items.Name(id); }
    // The gun's name, or the hero's description.
    std::string Description(int id) const;

    // One more level for the cost; false (and nothing spent) when the pool no longer holds it or
    // the item is not owned.
    bool Upgrade(int id);
    // The item is chosen with its first skin (`firstSkin`) or its second. Outside a purchase the
    // stored current gun or hero becomes `id`; either way the list's pending choice follows, so
    // that closing the list keeps it.
    void Select(int id, bool firstSkin, bool afterPurchase);

    // The item's offer row (row id - 1 of the kind's offer table), or null.
    const OfferColumns* Offer(int id) const;
    // The currency an offer row sells for: coins (buytype 1) or diamonds (2); none otherwise.
    static bool OfferCurrency(const OfferColumns& offer, Currency& currency);
    // Buys the item's offer for `currency`: the price must lie below the balance, strictly, and
    // costs its whole part. An item owned meanwhile is not charged.
    Purchase Buy(int id, Currency currency);
    // A hero offer or login reward whose hero was already owned: its coins (hero 7's `resolve`,
    // whichever hero it was) join the balance and the hand-over flag is cleared. 0 when there
    // was nothing to convert.
    int ConvertOwnedHero();

    // The gun panel's bars for gun `id`.
    static StatMarks Marks(int id);
    // Lifetime / 0.3, rounded halves away from zero, as decimal arithmetic gives it from the
    // lifetime widened to double: 0.75 gives 3, the single-precision 0.45 gives 1.
    static int FiringMarks(float bblife);
    // An offer price as the panel writes it: the shortest text that reads back as the same
    // number, with "." as the decimal point (500, 250.5).
    static std::string PriceText(float price);

private:
    int& Balance(Currency currency);

    SaveDataCom& m_record;
    CollectionRules m_items;
    GameManager2* m_shared;
    CapsuleKind m_kind;
};
