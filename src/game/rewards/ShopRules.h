#pragma once
#include <optional>
#include <string>

#include "game/rewards/RewardTypes.h"

class SaveDataCom;

/// One coin pack of the shop.
struct CoinPack {
    int coins = 0;
    float price = 0;  ///< diamonds asked; the whole part is charged
};

/// What a purchase did.
struct ShopPurchase {
    Refusal refusal = Refusal::None;
    int coins = 0;     ///< added to the coins; the shop flies them
    int diamonds = 0;  ///< taken; the shop sends `ReduceCurrency`

    explicit operator bool() const { return refusal == Refusal::None; }
};

/// The shop's two coin packs (store table rows 1 and 2) bought with diamonds. The price must be
/// below the diamonds owned, so an exact balance is refused; every call buys once more while the
/// diamonds last. Main thread only.
class ShopRules {
public:
    static constexpr int FirstPack = 1;
    static constexpr int LastPack = 2;

    explicit ShopRules(SaveDataCom& record);

    /// Pack `row` (1 or 2) of the store table; none for another row or a missing table.
    static std::optional<CoinPack> Pack(int row);
    /// A price as the shop shows it: the shortest text that reads back as the same number
    /// ("100", "99.5").
    static std::string PriceText(float price);

    /// Buys pack `row`, or "Insufficient Diamond!" (also for a row that is not a pack).
    ShopPurchase Buy(int row);

private:
    SaveDataCom& m_record;
};
