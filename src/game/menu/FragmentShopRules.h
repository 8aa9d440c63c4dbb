#pragma once
#include <string_view>

#include "game/rewards/CapsuleRules.h"
#include "game/rewards/RewardTypes.h"

namespace eng {
class Clock;
}
class GameManager2;
class SaveDataCom;

// The fragment shop's sales and merges without its screen. A shop row sells fragments of one
// kind and colour in fixed steps for coins or diamonds; a merge turns a colour's pool into a
// random whole item of that rarity by the capsule machine's merge rule, which looks at the pool
// and at the candidates before it spends. Main thread only.
class FragmentShopRules {
public:
    // One shop row's kind, as the row's `status` numbers it (0..9: the hero colours, then the gun
    // colours, green to red).
    struct RowKind {
        CapsuleKind kind = CapsuleKind::Hero;
        int colour = 0;        // 0 green .. 4 red
        int step = 1;          // fragments per step
        int price = 1;         // price of one step
        Currency currency = Currency::Coins;
        std::string_view word;  // the colour word analytics receive
    };
    static constexpr int RowKinds = 10;
    // The kind of row `status`; a status outside 0..9 reads as the green hero row.
    static RowKind Row(int status);

    FragmentShopRules(SaveDataCom& record, GameManager2& shared, const eng::Clock& clock);

    int Balance(const RowKind& row) const;
    // What `count` fragments cost (count / step steps).
    static int Cost(const RowKind& row, int count);
    // The most fragments the balance pays for, in whole steps.
    int MostAffordable(const RowKind& row) const;
    // Adds `count` fragments to the row's pool for their cost; refused (nothing changed) when
    // the balance is below the cost.
    Refusal Buy(const RowKind& row, int count);

    // The pool of a kind and colour, and what its merge costs (none without the table row).
    int Pool(CapsuleKind kind, int colour) const;
    std::optional<int> MergeCost(CapsuleKind kind, int raity) const { return m_capsule.MergeCost(kind, raity); }
    bool CanMerge(CapsuleKind kind, int raity) const { return m_capsule.CanMerge(kind, raity); }
    // The merge of the capsule machine for this kind and rarity; the result fields of the shared
    // state say what was granted.
    CapsuleMerge Merge(CapsuleKind kind, int raity) { return m_capsule.Merge(kind, raity); }

private:
    int& PoolRef(CapsuleKind kind, int colour);
    int& BalanceRef(const RowKind& row);

    SaveDataCom& m_record;
    CapsuleRules m_capsule;
};
