/*
 * Turns a shop row's number into what it sells and at what price, and carries out the purchase on
 * the save record. Row supplies the RowKind that the pricing and buying methods take; PoolRef and
 * BalanceRef pick the record field it refers to. Merging is left to the capsule rules.
 */
#include "game/menu/FragmentShopRules.h"

#include <array>

#include "game/foundation/SaveDataCom.h"

namespace {

constexpr std::array<std::string_view, 5> ColourWords{"green", "blue", "purple", "orange", "red"};

// Green, blue and purple sell one fragment a step for 1, 2 and 5 coins; gold sells 8 and red 4
// fragments a step for one diamond.
constexpr std::array<int, 5> Steps{1, 1, 1, 8, 4};
constexpr std::array<int, 5> Prices{1, 2, 5, 1, 1};

} // namespace

FragmentShopRules::RowKind FragmentShopRules::Row(int status) {
    if (status < 0 || status >= RowKinds) status = 0;
    // Status 7 gives colour 2 and the gun kind: purple gun fragments, one a step for 5 coins.
    const int colour = status % 5;
    const auto c = static_cast<std::size_t>(colour);
    return RowKind{.kind = status < 5 ? CapsuleKind::Hero : CapsuleKind::Gun,
                   .colour = colour,
                   .step = Steps[c],
                   .price = Prices[c],
                   .currency = colour < 3 ? Currency::Coins : Currency::Diamonds,
                   .word = ColourWords[c]};
}

FragmentShopRules::FragmentShopRules(SaveDataCom& record, GameManager2& shared, const eng::Clock& clock)
    : m_record(record), m_capsule(record, shared, clock) {}

// Does not check the colour; Pool checks it first, and Row only yields 0..4.
int& FragmentShopRules::PoolRef(CapsuleKind kind, int colour) {
    return kind == CapsuleKind::Hero ? m_record.HeroFragment(colour + 1) : m_record.GunFragment(colour + 1);
}

int FragmentShopRules::Pool(CapsuleKind kind, int colour) const {
    if (colour < 0 || colour > 4) return 0;
    // The cast only allows the shared accessor to be called from a const method; the value is
    // read, not written.
    return const_cast<FragmentShopRules*>(this)->PoolRef(kind, colour);
}

int& FragmentShopRules::BalanceRef(const RowKind& row) {
    return row.currency == Currency::Coins ? m_record.TotalGoldCount : m_record.TotalDiamondCount;
}

int FragmentShopRules::Balance(const RowKind& row) const {
    return const_cast<FragmentShopRules*>(this)->BalanceRef(row);
}

// Divides before multiplying, so only whole steps are charged: 24 gold fragments cost 3 diamonds.
int FragmentShopRules::Cost(const RowKind& row, int count) { return count / row.step * row.price; }

// Seven diamonds on a red row give 7 / 1 * 4 = 28 fragments.
int FragmentShopRules::MostAffordable(const RowKind& row) const { return Balance(row) / row.price * row.step; }

Refusal FragmentShopRules::Buy(const RowKind& row, int count) {
    const int cost = Cost(row, count);
    int& balance = BalanceRef(row);
    // Tested before anything is written, so a refusal leaves both pool and balance untouched. A
    // negative count is refused with the currency's own reason.
    if (balance < cost || count < 0)
        return row.currency == Currency::Coins ? Refusal::InsufficientCoin : Refusal::InsufficientDiamond;
    GrantTo(PoolRef(row.kind, row.colour), count);
    balance -= cost;
    return Refusal::None;
}
