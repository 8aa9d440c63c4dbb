/*
 * Checks and carries out the box openings against the save. Each way of opening tests its
 * conditions first, then takes its payment, then shares one private step that removes the box and
 * records its kind for the roll. A refusal therefore leaves the save and the shared state as they
 * were.
 */
#include "game/rewards/BoxRules.h"

#include "game/foundation/GameManager2.h"
#include "game/foundation/SaveDataCom.h"

// One kind's save fields as member pointers, with its price and its refusal, so the same opening
// code serves all three kinds.
struct BoxRules::Fields {
    int SaveDataCom::*boxes;
    int SaveDataCom::*keys;
    int SaveDataCom::*keysInLevel;
    int SaveDataCom::*currency;
    int price;
    Refusal tooPoor;
};

const BoxRules::Fields& BoxRules::Of(BoxKind kind) {
    static const Fields gold{&SaveDataCom::GoldBoxCount, &SaveDataCom::GoldBoxKey, &SaveDataCom::GetGoldKeyCountInLevel,
                             &SaveDataCom::TotalDiamondCount, GoldDiamonds, Refusal::InsufficientDiamond};
    static const Fields silver{&SaveDataCom::SilverBoxCount, &SaveDataCom::SilverBoxKey,
                               &SaveDataCom::GetSilverKeyCountInLevel, &SaveDataCom::TotalGoldCount, SilverCoins,
                               Refusal::InsufficientCoin};
    static const Fields iron{&SaveDataCom::IronBoxCount, &SaveDataCom::IronBoxKey, &SaveDataCom::GetIronKeyCountInLevel,
                             &SaveDataCom::TotalGoldCount, IronCoins, Refusal::InsufficientCoin};
    switch (kind) {
    case BoxKind::Gold: return gold;
    case BoxKind::Silver: return silver;
    case BoxKind::Iron: break;
    }
    return iron;
}

BoxRules::BoxRules(SaveDataCom& record, GameManager2& shared, bool inLevel)
    : m_record(record), m_shared(shared), m_inLevel(inLevel) {}

BoxBadges BoxRules::TakeBadges() {
    SaveDataCom& r = m_record;
    // The copy must be made before the flags are cleared, or the screen would never show a dot.
    BoxBadges badges{r.GetNewGoldBox, r.GetNewGoldKey, r.GetNewSilverBox, r.GetNewSilverKey, r.GetNewIronBox,
                     r.GetNewIronKey};
    r.GetNewGoldBox = r.GetNewGoldKey = r.GetNewSilverBox = r.GetNewSilverKey = r.GetNewIronBox = r.GetNewIronKey =
        false;
    return badges;
}

// Does not check the box count: each caller must have found at least one box, or the count would
// go negative.
void BoxRules::Open(BoxKind kind) {
    const Fields& f = Of(kind);
    if (m_inLevel && m_record.*f.keysInLevel > 0) --(m_record.*f.keysInLevel);
    m_shared.OpenBoxType = static_cast<int>(kind);
    --(m_record.*f.boxes);
}

Refusal BoxRules::OpenWithKey(BoxKind kind) {
    const Fields& f = Of(kind);
    // With neither a box nor a key the answer is `NoBox`, and the key is taken only after both
    // checks pass.
    if (m_record.*f.boxes <= 0) return Refusal::NoBox;
    if (m_record.*f.keys <= 0) return Refusal::NoKey;
    --(m_record.*f.keys);
    Open(kind);
    return Refusal::None;
}

Refusal BoxRules::OpenWithCurrency(BoxKind kind) {
    const Fields& f = Of(kind);
    // Currency is tested before the box: 150 coins and no iron box give `InsufficientCoin`.
    // Exactly 200 coins are enough and leave 0.
    if (m_record.*f.currency < f.price) return f.tooPoor;
    if (m_record.*f.boxes <= 0) return Refusal::NoBox;
    m_record.*f.currency -= f.price;
    Open(kind);
    return Refusal::None;
}

Refusal BoxRules::CanOpenByVideo() const {
    return m_record.IronBoxCount > 0 ? Refusal::None : Refusal::NoBox;
}

Refusal BoxRules::OpenByVideo() {
    if (Refusal refusal = CanOpenByVideo(); refusal != Refusal::None) return refusal;
    Open(BoxKind::Iron);
    return Refusal::None;
}
