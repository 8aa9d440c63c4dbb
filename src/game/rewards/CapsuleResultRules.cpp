/*
 * Reads the pending result from GameManager2 and sorts it into fragments, an owned item or a new
 * one. Opened is more than a query: an owned item pays its coins and loses its flag, and a running
 * ten-draw gains an entry, so a second call for the same result would take that item for new and
 * record it twice. SummaryClosed empties the record. All state lives in the two referenced
 * objects, which must outlive an instance.
 */
#include "game/rewards/CapsuleResultRules.h"

#include "game/foundation/DataTable.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/SaveDataCom.h"

namespace {

using Type = GameManager2::CapsuleRewardType;
using What = CapsuleResultView::What;

// Kind codes of the ten-draw record.
constexpr int NewGunCode = 0;
constexpr int NewHeroCode = 1;
constexpr int HeroFragmentCode = 2;
constexpr int GunFragmentCode = 3;
constexpr int ConvertedCode = -1;
// The coin pile a converted item shows: small below gold, large for gold and red.
constexpr int SmallPile = -1;
constexpr int LargePile = -2;
constexpr int FirstLargePileColour = 3;

// A missing table or unknown id gives 0, so the conversion then adds no coins.
int Resolve(bool hero, int id) {
    if (hero) {
        const HeroItemManager* heroes = HeroItemManager::Instance();
        const HeroItem* row = heroes ? heroes->RowById(id) : nullptr;
        return row ? row->resolve : 0;
    }
    const ItemManager* guns = ItemManager::Instance();
    const GunItem* row = guns ? guns->RowById(id) : nullptr;
    return row ? row->resolve : 0;
}

}  // namespace

CapsuleResultRules::CapsuleResultRules(SaveDataCom& record, GameManager2& shared)
    : m_record(record), m_shared(shared) {}

// The four lists run in parallel: one index across them describes one result, so each call pushes
// to all four.
void CapsuleResultRules::Record(int raity, int type, int count, int id) {
    if (!m_shared.isTenTimes) return;
    m_shared.raityList.push_back(raity);
    m_shared.typeList.push_back(type);
    m_shared.countList.push_back(count);
    m_shared.idList.push_back(id);
}

CapsuleResultView CapsuleResultRules::Opened() {
    const GameManager2& s = m_shared;
    CapsuleResultView view{.id = s.CapsuleRewardId};
    if (s.CapsuleRewardTy == Type::HeroFragment || s.CapsuleRewardTy == Type::GunFragment) {
        const bool hero = s.CapsuleRewardTy == Type::HeroFragment;
        view.what = hero ? What::HeroFragments : What::GunFragments;
        view.count = s.CapsuleRewardCount;
        // For fragments the first slot carries the colour index and the id slot stays 0.
        Record(s.CapsuleRewardId, hero ? HeroFragmentCode : GunFragmentCode, s.CapsuleRewardCount, 0);
        return view;
    }
    const bool hero = s.CapsuleRewardTy == Type::Hero;
    if (s.isHaveGetHeroOrGun) {
        m_shared.isHaveGetHeroOrGun = false;
        view.what = hero ? What::OwnedHero : What::OwnedGun;
        view.coins = Resolve(hero, s.CapsuleRewardId);
        GrantTo(m_record.TotalGoldCount, view.coins);
        // A converted entry reuses the slots: the count holds the coins and the id holds the pile.
        // Colour 2 records SmallPile (-1), colour 3 records LargePile (-2).
        Record(0, ConvertedCode, view.coins, s.CapsuleRewardRaity < FirstLargePileColour ? SmallPile : LargePile);
        return view;
    }
    view.what = hero ? What::NewHero : What::NewGun;
    Record(s.CapsuleRewardRaity, hero ? NewHeroCode : NewGunCode, 0, s.CapsuleRewardId);
    return view;
}

CapsuleKind CapsuleResultRules::SummaryClosed() {
    m_shared.raityList.clear();
    m_shared.typeList.clear();
    m_shared.countList.clear();
    m_shared.idList.clear();
    m_shared.isTenTimes = false;
    return m_shared.clickTovikTenTime ? CapsuleKind::Hero : CapsuleKind::Gun;
}
