/*
 * Decides what the two offer slots hold and what a purchase does, working directly on the save
 * record it was given by reference. Prices and currencies come from the gun or hero offer table,
 * read anew on each query, while the drawn ids, balances and owned lists live in the record.
 * StartNewPeriod only sets the end date and two refresh flags; the drawing itself is left to a
 * later DrawOffers call.
 */
#include "game/menu/OfferRules.h"

#include <cmath>
#include <vector>

#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "game/foundation/CountdownText.h"
#include "game/foundation/DataTable.h"
#include "game/foundation/GameManager2.h"

namespace {

constexpr int CoinBuy = 1;
constexpr int DiamondBuy = 2;

// The offer rows of a kind as (id, buytype, price), in table order.
template <class Row>
std::vector<OfferColumns> RowsOf() {
    // Without a loaded table the result is empty: OfferOf then finds nothing, both draws come out
    // Empty and Buy refuses.
    std::vector<OfferColumns> rows;
    if (const DataTable<Row>* table = DataTable<Row>::Instance())
        for (const Row& row : table->dataArray) rows.push_back(row);
    return rows;
}

std::vector<OfferColumns> OfferRows(CapsuleKind kind) {
    return kind == CapsuleKind::Gun ? RowsOf<ActiveGunItem>() : RowsOf<ActiveItem>();
}

} // namespace

OfferRules::OfferRules(SaveDataCom& record, CapsuleKind kind) : m_record(record), m_kind(kind) {}

// The arguments swap places so that the result is positive before the end and negative after it.
int OfferRules::SecondsLeft(eng::DateTime end, eng::DateTime now) { return eng::DateTime::WholeSecondsBetween(now, end); }

std::string OfferRules::TimeText(int seconds) { return ConverToTimeStr(seconds); }

std::string OfferRules::PriceText(float price) { return eng::NumberText::General(price); }

// Searches from the back so that the last row wins: with id 7 in rows 2 and 5, row 5 sets currency
// and price.
std::optional<OfferRules::Offer> OfferRules::OfferOf(int id) const {
    const std::vector<OfferColumns> rows = OfferRows(m_kind);
    for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i)
        if (rows[i].id == id) return Offer{i, rows[i].buytype, rows[i].price};
    return std::nullopt;
}

// Returns a reference into the record, so assigning to the result changes the saved slot, even
// though the method is const.
int& OfferRules::Slot(bool coins) const {
    if (m_kind == CapsuleKind::Gun) return coins ? m_record.LastSellCoinGunId : m_record.LastSellDiamondGunId;
    return coins ? m_record.LastSellCoinHeroId : m_record.LastSellDiamondHeroId;
}

int OfferRules::CoinSlot() const { return Slot(true); }
int OfferRules::DiamondSlot() const { return Slot(false); }

OfferRules::Draw OfferRules::DrawOffers() {
    const SaveDataCom::IdList& owned = m_kind == CapsuleKind::Gun ? m_record.UnLockGunIdList : m_record.UnLockHeroIdList;
    std::vector<int> coins, diamonds;
    // Both lists are complete before either slot is written, because the filter needs the old ids.
    // With coin items 4, 6 and 9 and 4 in the slot, the draw is between 6 and 9; with 4 alone the
    // slot becomes Empty, and the next draw may offer 4 again.
    for (const OfferColumns& row : OfferRows(m_kind)) {
        if (Owns(owned, row.id)) continue;
        const std::optional<Offer> offer = OfferOf(row.id);
        if (!offer) continue;
        if (offer->buytype == CoinBuy && row.id != Slot(true))
            coins.push_back(row.id);
        else if (offer->buytype == DiamondBuy && row.id != Slot(false))
            diamonds.push_back(row.id);
    }
    auto pick = [](const std::vector<int>& candidates) {
        return candidates.empty() ? Empty : candidates[static_cast<size_t>(eng::Random::Index(static_cast<int>(candidates.size())))];
    };
    Draw draw;
    draw.coinId = Slot(true) = pick(coins);
    draw.diamondId = Slot(false) = pick(diamonds);
    return draw;
}

OfferRules::Purchase OfferRules::Buy(int id, GameManager2* shared) {
    Purchase result;
    const std::optional<Offer> offer = OfferOf(id);
    if (!offer || (offer->buytype != CoinBuy && offer->buytype != DiamondBuy)) {
        result.refusal = Refusal::Unavailable;
        return result;
    }
    const bool coins = offer->buytype == CoinBuy;
    SaveDataCom::IdList& owned = m_kind == CapsuleKind::Gun ? m_record.UnLockGunIdList : m_record.UnLockHeroIdList;
    // Only a hero for diamonds turns into coins when owned already; anything else owned meanwhile
    // would be paid for nothing.
    const bool converts = m_kind == CapsuleKind::Hero && !coins;
    if (Owns(owned, id) && !converts) {
        result.owned = result.hideCell = true;
        return result;
    }
    int& balance = coins ? m_record.TotalGoldCount : m_record.TotalDiamondCount;
    // The price must be strictly lower: 800 is refused at a balance of 800 and accepted at 801.
    // The negated form also refuses a price that is not a number.
    if (!(static_cast<double>(offer->price) < static_cast<double>(balance))) {
        result.refusal = coins ? Refusal::InsufficientCoin : Refusal::InsufficientDiamond;
        return result;
    }
    // A price below the balance lies within int; a negative one (refused by the start-up check)
    // charges nothing rather than paying out.
    const double whole = std::trunc(static_cast<double>(offer->price));
    // The fraction is dropped: a price of 250.5 takes 250.
    result.charged = whole < 0 ? 0 : static_cast<int>(whole);
    balance -= result.charged;
    if (shared) (m_kind == CapsuleKind::Gun ? shared->buyActiveGun : shared->buyActiveHero) = true;
    // Only a hero for diamonds can be in the list already at this point, as the earlier check
    // returned for the rest.
    if (!AddOwned(owned, id)) {
        result.conversion = true;
        if (shared) shared->isHaveCowBoy = true;
    }
    result.owned = result.showDetail = true;
    return result;
}

void OfferRules::StartNewPeriod(SaveDataCom& record, eng::DateTime now) {
    record.EndActiveDay = now.AddDays(PeriodDays);
    record.RefreshHeroActive = true;
    record.RefreshGunActive = true;
}
