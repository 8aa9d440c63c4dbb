/*
 * Answers what the gun and hero lists ask by joining the content table with the saved record, and
 * makes the two changes that spend fragments, Upgrade and Merge. Ids start at 1 while levels and
 * skins are stored from 0, hence the id - 1 in their accesses. Pools belong to a rarity, not to an
 * item, so spending on one item changes what others of its rarity can afford. An id without a
 * table row has no pool, which makes both spending methods refuse it.
 */
#include "game/menu/CollectionRules.h"

#include <algorithm>

#include "game/foundation/ContentIds.h"
#include "game/foundation/DataTable.h"

namespace {

// The gun table ends with the rocket, the gatling and the grenade; the list shows the rocket.
constexpr int GunsNotListed = 2;
// The merge scan also leaves out the rocket: with 20 guns in the table the list covers ids 1 to 18
// and the scan 1 to 17.
constexpr int GunsNeverMerged = 3;

// The range is tested before the lookup, so RowById is asked only for ids from 1 to Count(). Null
// stands for a missing table as well as an id outside it.
template <class Row>
const Row* RowOf(int id) {
    const DataTable<Row>* table = DataTable<Row>::Instance();
    if (!table || id < 1 || id > table->Count()) return nullptr;
    return table->RowById(id);
}

} // namespace

// The record is kept by reference: it must outlive this object, and changes made to it elsewhere
// show up in the next answer.
CollectionRules::CollectionRules(SaveDataCom& record, CapsuleKind kind) : m_record(record), m_kind(kind) {}

int CollectionRules::Rows() const {
    if (m_kind == CapsuleKind::Gun) {
        const ItemManager* guns = ItemManager::Instance();
        return guns ? guns->Count() : 0;
    }
    const HeroItemManager* heroes = HeroItemManager::Instance();
    return heroes ? heroes->Count() : 0;
}

bool CollectionRules::HasRow(int id) const { return id >= 1 && id <= Rows(); }

int CollectionRules::Rarity(int id) const {
    if (m_kind == CapsuleKind::Gun) {
        const GunItem* row = RowOf<GunItem>(id);
        return row ? row->Raity : 0;
    }
    const HeroItem* row = RowOf<HeroItem>(id);
    return row ? row->raity : 0;
}

int CollectionRules::Cost(int id) const {
    if (m_kind == CapsuleKind::Gun) {
        const GunItem* row = RowOf<GunItem>(id);
        return row ? row->Fragment : 0;
    }
    const HeroItem* row = RowOf<HeroItem>(id);
    return row ? row->fragment : 0;
}

// The pointer leads into the record itself, so spending through it changes the stored pool. A
// rarity outside 1 to 5, such as the 0 of an unknown id, gives null.
int* CollectionRules::PoolRef(int id) {
    const int rarity = Rarity(id);
    if (rarity < 1 || rarity > 5) return nullptr;
    return m_kind == CapsuleKind::Gun ? &m_record.GunFragment(rarity) : &m_record.HeroFragment(rarity);
}

int CollectionRules::Pool(int id) const {
    // The cast only lets this const method share PoolRef; the pool is read and not changed.
    const int* pool = const_cast<CollectionRules*>(this)->PoolRef(id);
    return pool ? *pool : 0;
}

SaveDataCom::IdList& CollectionRules::OwnedList() const {
    return m_kind == CapsuleKind::Gun ? m_record.UnLockGunIdList : m_record.UnLockHeroIdList;
}
SaveDataCom::IntDic& CollectionRules::LevelDic() const {
    return m_kind == CapsuleKind::Gun ? m_record.GunLevelDic : m_record.HeroLevelDic;
}
SaveDataCom::IntDic& CollectionRules::SkinDic() const {
    return m_kind == CapsuleKind::Gun ? m_record.GunSkinDic : m_record.HeroSkinDic;
}

// The leading :: is needed, since the plain name would find this member instead of the free
// function.
bool CollectionRules::Owns(int id) const { return ::Owns(OwnedList(), id); }

int CollectionRules::Level(int id) const {
    return m_kind == CapsuleKind::Gun ? m_record.GetGunLevel(id - 1) : m_record.GetHeroLevel(id - 1);
}

int CollectionRules::Skin(int id) const {
    return m_kind == CapsuleKind::Gun ? m_record.GetGunSkin(id - 1) : m_record.GetHeroSkin(id - 1);
}

int CollectionRules::CurrentId() const { return m_kind == CapsuleKind::Gun ? m_record.CurrentGunId : m_record.HeroId; }

std::string CollectionRules::Name(int id) const {
    if (m_kind == CapsuleKind::Gun) {
        const GunItem* row = RowOf<GunItem>(id);
        return row ? row->Name : std::string();
    }
    const HeroItem* row = RowOf<HeroItem>(id);
    return row ? row->name : std::string();
}

std::string CollectionRules::Picture(int id, int skin) const {
    std::string picture;
    if (m_kind == CapsuleKind::Gun) {
        if (const GunItem* row = RowOf<GunItem>(id)) picture = row->picture;
    } else if (const HeroItem* row = RowOf<HeroItem>(id)) {
        picture = row->picture;
    }
    // Returns before folder and suffix are added, so an unknown id gives an empty path. A hero
    // picture named abc gives UI/ZhanShiTu/abc_00 for skin 0 and abc_01 for any other skin.
    if (picture.empty()) return {};
    const char* folder = m_kind == CapsuleKind::Gun ? "UI/gunpicture/" : "UI/ZhanShiTu/";
    return folder + picture + (skin == 0 ? "_00" : "_01");
}

float CollectionRules::GunPictureScale(int id) { return id >= 1 && id <= 3 ? 0.8f : 0.9f; }

CollectionRules::CellLook CollectionRules::Look(int id) const {
    CellLook look;
    const bool rocket = m_kind == CapsuleKind::Gun && id == ContentIds::RocketGunId;
    // With a pool of 30 and a cost of 20, an owned item can be upgraded and one not owned can be
    // merged; with a pool of 10 the first keeps only select and the second shows notUnlock.
    const bool enough = Pool(id) >= Cost(id);
    look.owned = Owns(id);
    look.current = id == CurrentId();
    look.select = look.owned;
    look.upgrade = look.owned && enough;
    look.merge = !look.owned && enough;
    look.mask = !look.owned;
    look.notUnlock = !look.owned && !enough;
    look.levelImage = look.owned && !rocket;
    look.di = Skin(id) == 0 && !rocket;
    return look;
}

int CollectionRules::ListCount() const {
    // Without a table, or with a single row, the subtraction would go below zero; the count then
    // stays 0.
    const int rows = Rows();
    return m_kind == CapsuleKind::Gun ? std::max(0, rows - GunsNotListed) : rows;
}

// Example with four heroes, of which 3 is owned and the pools cover 1 and 3: the order becomes 3,
// 1, 2, 4, and canMerge receives 1 and 3, owned or not.
std::vector<int> CollectionRules::ListOrder(std::vector<int>* canMerge) const {
    const int count = ListCount();
    const int rows = Rows();
    std::vector<int> order;
    if (const SaveDataCom::IdList& owned = OwnedList()) order = *owned;
    // A bubble sort that swaps only on a strictly greater rarity keeps equal ones in stored order.
    for (size_t pass = 0; pass + 1 < order.size(); ++pass)
        for (size_t i = 0; i + 1 < order.size() - pass; ++i)
            if (Rarity(order[i]) > Rarity(order[i + 1])) std::swap(order[i], order[i + 1]);

    // Looks at the order as it grows, so an id placed by an earlier step is not added again by a
    // later one.
    auto listed = [&order](int id) { return std::find(order.begin(), order.end(), id) != order.end(); };
    std::vector<int> mergeable;
    const int scanned = m_kind == CapsuleKind::Gun ? rows - GunsNeverMerged : rows;
    for (int id = 1; id <= scanned; ++id)
        if (Pool(id) >= Cost(id)) mergeable.push_back(id);
    for (int id : mergeable)
        if (!listed(id)) order.push_back(id);
    if (canMerge) *canMerge = mergeable;

    std::vector<int> rest;
    for (int id = 1; id <= count; ++id)
        if (!listed(id)) rest.push_back(id);
    // The remaining guns go by rarity, with equal ones left in id order by the stable sort; heroes
    // simply stay in id order.
    if (m_kind == CapsuleKind::Gun)
        std::stable_sort(rest.begin(), rest.end(), [this](int a, int b) { return Rarity(a) < Rarity(b); });
    order.insert(order.end(), rest.begin(), rest.end());
    return order;
}

CollectionRules::UpgradeResult CollectionRules::Upgrade(int id) {
    UpgradeResult result;
    int* pool = PoolRef(id);
    const int cost = Cost(id);
    result.level = Level(id);
    // All checks come before the first write, so a refusal leaves the record as it was and still
    // reports the present level. A pool equal to the cost is enough.
    if (!HasRow(id) || !pool || *pool < cost) return result;
    *pool -= cost;
    result.spend = Spend::Done;
    result.level = Level(id) + 1;
    LevelDic()[id - 1] = result.level;
    if (result.level > 2) {
        // The second skin from level 3 on: stored, not added to.
        SkinDic()[id - 1] = 1;
        result.secondSkin = true;
    }
    return result;
}

CollectionRules::Spend CollectionRules::Merge(int id) {
    // Tested first, so a repeated merge of the same item spends nothing.
    if (Owns(id)) return Spend::AlreadyOwned;
    int* pool = PoolRef(id);
    const int cost = Cost(id);
    if (!HasRow(id) || !pool || *pool < cost) return Spend::Short;
    *pool -= cost;
    // Only ownership is recorded; the stored level and skin are not written here.
    AddOwned(OwnedList(), id);
    return Spend::Done;
}
