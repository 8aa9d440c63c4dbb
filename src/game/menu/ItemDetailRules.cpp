#include "game/menu/ItemDetailRules.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/foundation/ContentIds.h"
#include "game/foundation/DataTable.h"
#include "game/foundation/GameManager2.h"
#include "game/level/GameManager.h"

namespace {

// The hero whose `resolve` a converted hero offer pays, whichever hero it was.
constexpr int ConversionHeroIndex = 6;
constexpr int SecondSkinFromLevel = 3;

bool ValidRarity(int rarity) { return rarity >= 1 && rarity <= 5; }

} // namespace

ItemDetailRules::ItemDetailRules(SaveDataCom& record, GameManager2* shared, CapsuleKind kind)
    : m_record(record), m_items(record, kind), m_shared(shared), m_kind(kind) {}

bool ItemDetailRules::CanUpgrade(int id) const {
    const int cost = Cost(id);
    return Owns(id) && ValidRarity(Rarity(id)) && Pool(id) >= cost;
}

std::string ItemDetailRules::Description(int id) const {
    if (m_kind == CapsuleKind::Gun) return Name(id);
    const HeroItemManager* heroes = HeroItemManager::Instance();
    const HeroItem* row = heroes ? heroes->RowById(id) : nullptr;
    return row ? row->describe : std::string();
}

bool ItemDetailRules::Upgrade(int id) {
    // The button may have been drawn before the pool fell elsewhere (the shop, a capsule): the
    // pool is looked at again here, and an item not owned is never upgraded.
    if (!CanUpgrade(id)) return false;
    const int rarity = Rarity(id);
    (m_kind == CapsuleKind::Gun ? m_record.GunFragment(rarity) : m_record.HeroFragment(rarity)) -= Cost(id);
    const int level = Level(id) + 1;
    (m_kind == CapsuleKind::Gun ? m_record.GunLevelDic : m_record.HeroLevelDic)[id - 1] = level;
    return true;
}

void ItemDetailRules::Select(int id, bool firstSkin, bool afterPurchase) {
    (m_kind == CapsuleKind::Gun ? m_record.GunSkinDic : m_record.HeroSkinDic)[id - 1] = firstSkin ? 0 : 1;
    if (!afterPurchase) {
        if (m_kind == CapsuleKind::Gun)
            m_record.CurrentGunId = id;
        else
            m_record.HeroId = id;
    }
    // No live cell may be there to pass the choice on (a panel opened by the login reward, a cell
    // scrolled away), so the pending choice is set here.
    if (m_shared) (m_kind == CapsuleKind::Gun ? m_shared->SelectGunId : m_shared->SelectHeroId) = id;
}

const OfferColumns* ItemDetailRules::Offer(int id) const {
    if (m_kind == CapsuleKind::Gun) {
        const ActiveGunItemManager* offers = ActiveGunItemManager::Instance();
        return offers ? offers->RowById(id) : nullptr;
    }
    const ActiveItemManager* offers = ActiveItemManager::Instance();
    return offers ? offers->RowById(id) : nullptr;
}

bool ItemDetailRules::OfferCurrency(const OfferColumns& offer, Currency& currency) {
    if (offer.buytype == 1) currency = Currency::Coins;
    else if (offer.buytype == 2) currency = Currency::Diamonds;
    else return false;
    return true;
}

int& ItemDetailRules::Balance(Currency currency) {
    return currency == Currency::Coins ? m_record.TotalGoldCount : m_record.TotalDiamondCount;
}

ItemDetailRules::Purchase ItemDetailRules::Buy(int id, Currency currency) {
    const OfferColumns* offer = Offer(id);
    if (!offer || !std::isfinite(offer->price)) return Purchase::NoOffer;
    // An item merged or granted since the offer was drawn is not sold a second time.
    if (Owns(id)) {
        if (m_shared) (m_kind == CapsuleKind::Gun ? m_shared->buyActiveGun : m_shared->buyActiveHero) = true;
        return Purchase::AlreadyOwned;
    }
    int& balance = Balance(currency);
    if (!(offer->price < static_cast<float>(balance))) return Purchase::Short;
    if (m_shared) (m_kind == CapsuleKind::Gun ? m_shared->buyActiveGun : m_shared->buyActiveHero) = true;
    balance -= static_cast<int>(std::trunc(offer->price));
    AddOwned(m_kind == CapsuleKind::Gun ? m_record.UnLockGunIdList : m_record.UnLockHeroIdList, id);
    return Purchase::Bought;
}

int ItemDetailRules::ConvertOwnedHero() {
    if (!m_shared || !m_shared->isHaveCowBoy) return 0;
    m_shared->isHaveCowBoy = false;
    const HeroItemManager* heroes = HeroItemManager::Instance();
    const HeroItem* row = heroes ? heroes->Row(ConversionHeroIndex) : nullptr;
    const int coins = row ? row->resolve : 0;
    GrantTo(m_record.TotalGoldCount, coins);
    return coins;
}

int ItemDetailRules::FiringMarks(float bblife) {
    const double widened = bblife;
    if (!std::isfinite(widened) || widened <= 0) return 0;
    // Decimal arithmetic keeps the 15 significant digits the double converts to; the quotient by
    // 0.3 is then exact: value * 10 / 3, rounded halves away from zero.
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.14e", widened);
    // digits: d.dddddddddddddde±XX
    long long mantissa = 0;
    int exponent = std::atoi(std::strchr(digits, 'e') + 1);
    for (const char* c = digits; *c && *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9') mantissa = mantissa * 10 + (*c - '0');
    // value = mantissa * 10^(exponent - 14); marks = round(mantissa * 10^(exponent - 13) / 3).
    __int128 numerator = mantissa;
    __int128 denominator = 3;
    int shift = exponent - 13;
    if (shift > 6) return 1000;  // far beyond any bar
    for (; shift > 0; --shift) numerator *= 10;
    for (; shift < 0; ++shift) denominator *= 10;
    return static_cast<int>((2 * numerator + denominator) / (2 * denominator));
}

ItemDetailRules::StatMarks ItemDetailRules::Marks(int id) {
    if (id == 12) return {10, 8, 8};
    if (id == ContentIds::RocketGunId) return {10, 10, 10};
    StatMarks marks;
    const ItemManager* guns = ItemManager::Instance();
    if (const GunItem* row = guns ? guns->RowById(id) : nullptr) {
        marks.firing = FiringMarks(row->bblife);
        marks.muzzle = row->Power / 5;
    }
    using State = gameplay::GameManager::GunState;
    switch (gameplay::GameManager::GetGunTypeForUI(id)) {
    case State::handGun: marks.caliber = 2; break;
    case State::rifle: marks.caliber = 3; break;
    case State::shotgun: marks.caliber = id == 4 ? 5 : 8; break;
    default: marks.caliber = 0; break;
    }
    return marks;
}

std::string ItemDetailRules::PriceText(float price) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, price);
    return std::string(text, result.ptr);
}
