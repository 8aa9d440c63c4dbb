#include "game/rewards/ShopRules.h"

#include <cmath>

#include "engine/core/NumberText.h"
#include "game/foundation/DataTable.h"
#include "game/foundation/SaveDataCom.h"

ShopRules::ShopRules(SaveDataCom& record) : m_record(record) {}

std::optional<CoinPack> ShopRules::Pack(int row) {
    if (row < FirstPack || row > LastPack) return std::nullopt;
    const storeItemManager* store = storeItemManager::Instance();
    const storeItem* item = store ? store->Row(row) : nullptr;
    if (!item) return std::nullopt;
    return CoinPack{.coins = item->coin, .price = item->price};
}

std::string ShopRules::PriceText(float price) { return eng::NumberText::General(price); }

ShopPurchase ShopRules::Buy(int row) {
    std::optional<CoinPack> pack = Pack(row);
    // Compared as real numbers; a price below the balance lies within int, so its whole part does too.
    if (!pack || !(static_cast<double>(pack->price) < static_cast<double>(m_record.TotalDiamondCount))) {
        return {.refusal = Refusal::InsufficientDiamond};
    }
    // A price below 0, which the start-up check refuses, charges nothing rather than paying out.
    const double whole = std::trunc(static_cast<double>(pack->price));
    const int diamonds = whole < 0 ? 0 : static_cast<int>(whole);
    m_record.TotalDiamondCount -= diamonds;
    GrantTo(m_record.TotalGoldCount, pack->coins);
    return {.coins = pack->coins, .diamonds = diamonds};
}
