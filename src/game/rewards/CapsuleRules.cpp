/*
 * Rolls capsule results from cumulative tables and writes them at once into the save record and
 * the shared last-result fields. Single and free draws meet in SingleDraw, the ten-draw runs its
 * own loop, and both store through AddToSave, which passes whole items on to GetHeroOrGun. A merge
 * skips the roll and goes to GetHeroOrGun directly. A ten-draw is stored in full before anything
 * is shown; NextTenDrawResult then replays it and has to be called until it returns none, because
 * that last call resets the replay state.
 */
#include "game/rewards/CapsuleRules.h"

#include <climits>
#include <cstddef>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "game/foundation/DataTable.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/NewDay.h"
#include "game/foundation/SaveDataCom.h"

namespace {

using Type = GameManager2::CapsuleRewardType;

// A band starts one above the previous band's end, so its chance is the difference of the two: in
// PaidBands blue fragments hold 21 to 60, which is 40 in 100.
struct Band {
    int upTo;  // the last value of the band
    CapsuleWord word;
};

// Bands in rising order; the last band of a table ends at its range.
constexpr Band PaidBands[] = {
    {20, CapsuleWord::PartGreen}, {60, CapsuleWord::PartBlue}, {70, CapsuleWord::PartPurple},
    {75, CapsuleWord::PartGold},  {80, CapsuleWord::PartRed},  {85, CapsuleWord::Green},
    {95, CapsuleWord::Blue},      {99, CapsuleWord::Purple},   {100, CapsuleWord::Gold},
};
// Whole items take only 86 to 100 here and stop at blue; 85 is still red fragments.
constexpr Band FreeBands[] = {
    {40, CapsuleWord::PartGreen}, {77, CapsuleWord::PartBlue}, {82, CapsuleWord::PartPurple},
    {84, CapsuleWord::PartGold},  {85, CapsuleWord::PartRed},  {95, CapsuleWord::Green},
    {100, CapsuleWord::Blue},
};
constexpr Band PityBands[] = {
    {40, CapsuleWord::Green}, {85, CapsuleWord::Blue}, {95, CapsuleWord::Purple},
    {99, CapsuleWord::Gold},  {100, CapsuleWord::Red},
};
constexpr Band TenLastBands[] = {
    {50, CapsuleWord::Purple}, {95, CapsuleWord::Gold}, {100, CapsuleWord::Red},
};

template <std::size_t N>
CapsuleWord Lookup(const Band (&bands)[N], int value) {
    // The first band that reaches the value wins, which is why the ends must rise. In PaidBands 80
    // passes 75 and stops at red fragments, while 81 is already a whole green item.
    for (const Band& band : bands) {
        if (value <= band.upTo) return band.word;
    }
    return bands[N - 1].word;
}

// The rows whose fragment column prices a whole colour, green to red.
constexpr std::array<int, 5> HeroCostRows{0, 3, 5, 10, 15};
// Indexed by colour, not by rarity: a gun of rarity 3 is colour 2 and reads row 6.
constexpr std::array<int, 5> GunCostRows{0, 2, 6, 8, 11};

const char* KindName(CapsuleKind kind) { return kind == CapsuleKind::Hero ? "hero" : "gun"; }

// A missing table and a rarity without rows both give an empty list, so callers have one case to
// test. An id standing in two rows would be listed twice and weigh double in the choice.
template <class RowT>
std::vector<int> CandidatesIn(const DataTable<RowT>* table, int raity) {
    std::vector<int> ids;
    if (!table) return ids;
    for (const RowT& row : table->dataArray) {
        if (row.Raity == raity) ids.push_back(row.Id);
    }
    return ids;
}

std::vector<int> Candidates(CapsuleKind kind, int raity) {
    return kind == CapsuleKind::Hero ? CandidatesIn(CapsuleHeroRewardItemManager::Instance(), raity)
                                     : CandidatesIn(CapsuleGunRewardItemManager::Instance(), raity);
}

std::string_view CandidateAsset(CapsuleKind kind) {
    return kind == CapsuleKind::Hero ? CapsuleHeroRewardItemManager::AssetPath()
                                     : CapsuleGunRewardItemManager::AssetPath();
}

// Both ends of the row's range can come up. Without the table or the row the amount is 0 and the
// draw still completes.
int FragmentAmount(int colour) {
    const EggCapsuleItemManager* eggs = EggCapsuleItemManager::Instance();
    const EggCapsuleItem* row = eggs ? eggs->Row(colour) : nullptr;
    return row ? eng::Random::RangeInclusive(row->MinValue, row->MaxValue) : 0;
}

// Relies on the fragment words being the first five values of CapsuleWord, in colour order.
CapsuleWord FragmentWord(int colour) { return static_cast<CapsuleWord>(colour); }

// The record numbers its pools from 1, so colour 0 is pool 1. The result is a reference: Merge
// spends by subtracting from it.
int& Pool(SaveDataCom& record, CapsuleKind kind, int colour) {
    return kind == CapsuleKind::Hero ? record.HeroFragment(colour + 1) : record.GunFragment(colour + 1);
}

// Stops at the largest int, since going past it would be undefined behaviour.
void RaiseCounter(int& counter) {
    if (counter < INT_MAX) ++counter;
}

}  // namespace

std::string_view WordText(CapsuleWord word) {
    switch (word) {
    case CapsuleWord::PartGreen: return "part_green";
    case CapsuleWord::PartBlue: return "part_blue";
    case CapsuleWord::PartPurple: return "part_purple";
    case CapsuleWord::PartGold: return "part_gold";
    case CapsuleWord::PartRed: return "part_red";
    case CapsuleWord::Green: return "green";
    case CapsuleWord::Blue: return "blue";
    case CapsuleWord::Purple: return "purple";
    case CapsuleWord::Gold: return "gold";
    case CapsuleWord::Red: return "red";
    }
    return {};
}

// Fragments and whole items run through the colours in the same order, five apart: Gold is 8 and
// PartGold is 3, and both give 3. Reordering the enum would break this, IsWhole and FragmentWord.
int ColourOf(CapsuleWord word) { return static_cast<int>(word) % 5; }

bool IsWhole(CapsuleWord word) { return static_cast<int>(word) >= 5; }

// 80 is where red fragments end in PaidBands. The two must change together, or ordinary ten-draw
// rolls could reach whole items.
int RollRange(CapsuleRoll roll) { return roll == CapsuleRoll::TenOrdinary ? 80 : 100; }

CapsuleWord WordForRoll(CapsuleRoll roll, int value) {
    switch (roll) {
    case CapsuleRoll::Paid:
    case CapsuleRoll::TenOrdinary: return Lookup(PaidBands, value);
    case CapsuleRoll::Free: return Lookup(FreeBands, value);
    case CapsuleRoll::Pity: return Lookup(PityBands, value);
    case CapsuleRoll::TenLast: return Lookup(TenLastBands, value);
    }
    return CapsuleWord::PartGreen;
}

CapsuleRules::CapsuleRules(SaveDataCom& record, GameManager2& shared, const eng::Clock& clock)
    : m_record(record), m_shared(shared), m_clock(clock) {}

bool CapsuleRules::Busy() const { return m_shared.isTenTimes; }

// Returns a reference into the record, so raising the counter changes the saved value itself.
int& CapsuleRules::PityCounter(CapsuleKind kind) {
    return kind == CapsuleKind::Hero ? m_record.CapsuleHeroTime : m_record.CapsuleGunTime;
}

CapsuleDraw CapsuleRules::DrawOne(CapsuleKind kind) {
    if (Busy()) return {.refusal = Refusal::Busy};
    if (m_record.TotalDiamondCount < SinglePrice) return {.refusal = Refusal::InsufficientDiamond};
    m_record.TotalDiamondCount -= SinglePrice;
    return SingleDraw(kind, CapsuleRoll::Paid);
}

CapsuleDraw CapsuleRules::DrawTen(CapsuleKind kind) {
    if (Busy()) return {.refusal = Refusal::Busy};
    if (m_record.TotalDiamondCount < TenPrice) return {.refusal = Refusal::InsufficientDiamond};
    // NextTenDrawResult takes no kind, so the kind of this ten-draw is kept here for the replay.
    m_shared.clickTovikTenTime = kind == CapsuleKind::Hero;
    // Taken before the loop below raises the pools, so the snapshot holds the counts from before
    // the ten-draw.
    for (int c = 0; c < 5; ++c) {
        m_lastHeroFragments[static_cast<std::size_t>(c)] = m_record.HeroFragment(c + 1);
        m_lastGunFragments[static_cast<std::size_t>(c)] = m_record.GunFragment(c + 1);
    }
    m_record.TotalDiamondCount -= TenPrice;
    // Has to be set before the loop: AddToSave notes fragment amounts by draw index only while
    // this is true.
    m_shared.isTenTimes = true;

    CapsuleDraw draw;
    m_resultListForTenTimes.clear();
    // The index is a member because AddToSave uses it as the key for the amount. Draws 0 to 8 roll
    // 1 to 80, and draw 9 rolls the TenLast table.
    for (m_index = 0; m_index < TenDraws; ++m_index) {
        CapsuleRoll roll = m_index < TenDraws - 1 ? CapsuleRoll::TenOrdinary : CapsuleRoll::TenLast;
        CapsuleWord word = WordForRoll(roll, eng::Random::RangeInclusive(1, RollRange(roll)));
        m_resultListForTenTimes.push_back(AddToSave(kind, word, draw.newItem));
    }
    // The loop leaves the index at 10; this puts it back on the last draw, 9.
    m_index = TenDraws - 1;
    draw.words = m_resultListForTenTimes;
    return draw;
}

CapsuleDraw CapsuleRules::SingleDraw(CapsuleKind kind, CapsuleRoll roll) {
    CapsuleDraw draw;
    // The counter is raised before the roll, so a stored 19 becomes 20 and this very draw is the
    // pity draw. The count is copied out before the reset, so the caller still sees 20.
    int& counter = PityCounter(kind);
    RaiseCounter(counter);
    draw.pityCount = counter;
    // The hero counter is tested first whatever the kind. Each counter goes back to 0 at its
    // twentieth draw, so in play only the counter just raised can stand at 20 here.
    int* reached = m_record.CapsuleHeroTime == PityDraw  ? &m_record.CapsuleHeroTime
                   : m_record.CapsuleGunTime == PityDraw ? &m_record.CapsuleGunTime
                                                         : nullptr;
    // Replaces the paid or free roll before the range is read, so the number always fits the table
    // it is looked up in.
    if (reached) roll = CapsuleRoll::Pity;
    CapsuleWord word = WordForRoll(roll, eng::Random::RangeInclusive(1, RollRange(roll)));
    draw.words.push_back(AddToSave(kind, word, draw.newItem));
    if (reached) {
        *reached = 0;
        draw.pity = true;
    }
    return draw;
}

// A whole item without candidates falls through to the fragment part: Gold is colour 3, rarity 4,
// and if no such item exists PartGold is stored and returned. The caller must keep the returned
// word, not the rolled one. The newItem flag is only ever raised, so over a ten-draw it stays set
// once an item was new.
CapsuleWord CapsuleRules::AddToSave(CapsuleKind kind, CapsuleWord word, bool& newItem) {
    const int colour = ColourOf(word);
    if (IsWhole(word)) {
        m_shared.CapsuleRewardRaity = colour;
        if (GetHeroOrGun(kind, colour + 1, newItem)) return word;
        Tables::Log(std::string(CandidateAsset(kind)) + ": no " + KindName(kind) + " of rarity " +
                    std::to_string(colour + 1) + " to draw; the draw gives " + std::string(WordText(word)) +
                    " fragments instead");
    }
    const int amount = FragmentAmount(colour);
    m_shared.CapsuleRewardRaity = colour;
    m_shared.CapsuleRewardId = colour;
    m_shared.CapsuleRewardCount = amount;
    m_shared.CapsuleRewardTy = kind == CapsuleKind::Hero ? Type::HeroFragment : Type::GunFragment;
    GrantTo(Pool(m_record, kind, colour), amount);
    if (m_shared.isTenTimes) m_myDictionary[m_index] = amount;
    return FragmentWord(colour);
}

// An item already owned still counts as success and is not drawn again; only the shared flag and
// the old id tell it apart. With no candidates it returns before writing anything, which lets
// AddToSave fall back to fragments.
bool CapsuleRules::GetHeroOrGun(CapsuleKind kind, int raity, bool& newItem) {
    const std::vector<int> ids = Candidates(kind, raity);
    if (ids.empty()) return false;
    const int id = ids[static_cast<std::size_t>(eng::Random::Index(static_cast<int>(ids.size())))];
    m_shared.CapsuleRewardTy = kind == CapsuleKind::Hero ? Type::Hero : Type::Gun;
    m_shared.CapsuleRewardId = id;
    SaveDataCom::IdList& owned = kind == CapsuleKind::Hero ? m_record.UnLockHeroIdList : m_record.UnLockGunIdList;
    if (!AddOwned(owned, id)) {
        m_oldId = id;
        m_getNew = false;
        m_shared.isHaveGetHeroOrGun = true;
        return true;
    }
    m_shared.isHaveGetHeroOrGun = false;
    m_getNew = true;
    m_newId = id;
    newItem = true;
    return true;
}

// Only the latest granted item is remembered. That is enough for a ten-draw, where just the tenth
// result can be whole.
void CapsuleRules::RecallTenthItem() {
    m_shared.CapsuleRewardId = m_getNew ? m_newId : m_oldId;
    m_shared.isHaveGetHeroOrGun = !m_getNew;
}

FreeDrawTimer CapsuleRules::OpenFreeDraw() {
    const eng::DateTime now = m_clock.Now();
    if (IsNewDay(now, m_record.CanClickFreeTime)) {
        m_canClickFree = true;
        return {.available = true};
    }
    // Positive while the stored time lies ahead. On the same day it can already have passed, and
    // then this is 0 or less.
    return {.secondsLeft = eng::DateTime::WholeSecondsBetween(now, m_record.CanClickFreeTime)};
}

CapsuleDraw CapsuleRules::DrawFree(CapsuleKind kind) {
    if (Busy()) return {.refusal = Refusal::Busy};
    if (!m_canClickFree) return {.refusal = Refusal::Unavailable};
    const eng::DateTime now = m_clock.Now();
    // Cleared before the draw, so another free draw is refused until the countdown ends or the
    // screen opens on a new day.
    m_canClickFree = false;
    m_record.CanClickFreeTime = now.AddSeconds(FreeDrawWaitSeconds);
    const int seconds = eng::DateTime::WholeSecondsBetween(now, m_record.CanClickFreeTime);
    CapsuleDraw draw = SingleDraw(kind, CapsuleRoll::Free);
    draw.freeDrawSeconds = seconds;
    return draw;
}

// The range check keeps the array index within 0 to 4. A hero of rarity 2 is colour 1 and takes
// its cost from row 3.
std::optional<int> CapsuleRules::MergeCost(CapsuleKind kind, int raity) const {
    if (raity < 1 || raity > 5) return std::nullopt;
    const std::size_t colour = static_cast<std::size_t>(raity - 1);
    if (kind == CapsuleKind::Hero) {
        const HeroItemManager* heroes = HeroItemManager::Instance();
        const HeroItem* row = heroes ? heroes->Row(HeroCostRows[colour]) : nullptr;
        if (row) return row->fragment;
    } else {
        const ItemManager* guns = ItemManager::Instance();
        const GunItem* row = guns ? guns->Row(GunCostRows[colour]) : nullptr;
        if (row) return row->Fragment;
    }
    return std::nullopt;
}

// Having exactly the cost is enough. An unknown cost gives false before the pool is looked at, so
// a bad rarity never reaches Pool.
bool CapsuleRules::CanMerge(CapsuleKind kind, int raity) const {
    std::optional<int> cost = MergeCost(kind, raity);
    return cost && Pool(m_record, kind, raity - 1) >= *cost;
}

CapsuleMerge CapsuleRules::Merge(CapsuleKind kind, int raity) {
    if (Busy()) return {.refusal = Refusal::Busy};
    if (!CanMerge(kind, raity)) return {.refusal = Refusal::Unavailable};
    // Must come before the subtraction: GetHeroOrGun would return false for an empty list with the
    // fragments already gone.
    if (Candidates(kind, raity).empty()) {
        Tables::Log(std::string(CandidateAsset(kind)) + ": no " + KindName(kind) + " of rarity " +
                    std::to_string(raity) + " to merge into; nothing was spent");
        return {.refusal = Refusal::Unavailable};
    }
    const int cost = *MergeCost(kind, raity);
    Pool(m_record, kind, raity - 1) -= cost;
    bool newItem = false;
    GetHeroOrGun(kind, raity, newItem);
    return {.id = m_shared.CapsuleRewardId, .owned = m_shared.isHaveGetHeroOrGun, .cost = cost};
}

// TenTimeCount is the position in the replay: calls one to ten show results 0 to 9, and the
// eleventh finds 10, resets and returns none. Nothing is granted here; only the shared display
// fields are rewritten from what DrawTen stored.
std::optional<CapsuleWord> CapsuleRules::NextTenDrawResult() {
    const int shown = m_shared.TenTimeCount;
    if (shown >= 0 && shown < TenDraws && static_cast<std::size_t>(shown) < m_resultListForTenTimes.size()) {
        const CapsuleWord word = m_resultListForTenTimes[static_cast<std::size_t>(shown)];
        const bool hero = m_shared.clickTovikTenTime;
        if (IsWhole(word)) {
            RecallTenthItem();
            m_shared.CapsuleRewardTy = hero ? Type::Hero : Type::Gun;
        } else {
            m_shared.CapsuleRewardId = ColourOf(word);
            m_shared.CapsuleRewardCount = TenDrawAmount(shown);
            m_shared.CapsuleRewardTy = hero ? Type::HeroFragment : Type::GunFragment;
        }
        m_shared.CapsuleRewardRaity = ColourOf(word);
        ++m_shared.TenTimeCount;
        return word;
    }
    // The word list is left in place, so TenDrawResults still answers afterwards. The amounts are
    // cleared, so TenDrawAmount gives 0 from here on. The running flag is not touched, and Busy
    // stays true.
    m_index = 0;
    m_myDictionary.clear();
    m_shared.TenTimeCount = 0;
    m_getNew = false;
    m_newId = 0;
    return std::nullopt;
}

// Draws that gave a whole item have no entry, hence the 0.
int CapsuleRules::TenDrawAmount(int index) const {
    auto it = m_myDictionary.find(index);
    return it == m_myDictionary.end() ? 0 : it->second;
}

const std::array<int, 5>& CapsuleRules::Snapshot(CapsuleKind kind) const {
    return kind == CapsuleKind::Hero ? m_lastHeroFragments : m_lastGunFragments;
}

void CapsuleRules::SnapshotPools(CapsuleKind kind) {
    std::array<int, 5>& last = kind == CapsuleKind::Hero ? m_lastHeroFragments : m_lastGunFragments;
    for (int c = 0; c < 5; ++c) last[static_cast<std::size_t>(c)] = Pool(m_record, kind, c);
}
