/*
 * Decides what a box holds and writes the result to the save in the same call. It counts the
 * opening, picks a row of the kind's table, then an amount from that row, and adds it to a
 * currency or a fragment pool chosen by the row's position. The returned reward only reports what
 * has been granted, so adding it again would pay twice.
 */
#include "game/rewards/BoxRoll.h"

#include <cstddef>
#include <vector>

#include "engine/core/Random.h"
#include "game/foundation/DataTable.h"
#include "game/foundation/SaveDataCom.h"

namespace {

using What = BoxReward::What;

// Colour indexes start at 0, while the save's fragment pools are numbered from 1; hence the
// `colour + 1` at the grant.
constexpr int Purple = 2, GoldColour = 3, Red = 4;
constexpr int Green = 0, Blue = 1;

// A row of -1 with null columns means nothing was rolled. Otherwise `columns` points into the
// loaded table and is not a copy.
struct Rolled {
    int row = -1;
    const BoxRewardColumns* columns = nullptr;
};

template <class RowT>
Rolled RollIn(const DataTable<RowT>* table) {
    // A missing table has been logged by its loader; it opens empty.
    if (!table || table->dataArray.empty()) return {};
    const int row = eng::Random::Index(table->Count());
    return {row, &table->dataArray[static_cast<std::size_t>(row)]};
}

// A row of the kind's table, chosen uniformly.
Rolled RollRow(BoxKind kind) {
    switch (kind) {
    case BoxKind::Gold: return RollIn(GoldBoxItemManager::Instance());
    case BoxKind::Silver: return RollIn(SilverBoxItemManager::Instance());
    case BoxKind::Iron: break;
    }
    return RollIn(IronBoxItemManager::Instance());
}

// One of the row's amounts, uniformly; an entry of 0 pays the list's first entry.
int PickAmount(const std::vector<int>& countList) {
    // The list must not be empty; `Open` checks that first. With amounts 5, 0 and 10, drawing the
    // 0 pays 5, so 5 comes up two times in three.
    const int picked = countList[static_cast<std::size_t>(eng::Random::Index(static_cast<int>(countList.size())))];
    return picked == 0 ? countList.front() : picked;
}

}  // namespace

BoxRoll::BoxRoll(SaveDataCom& record, bool inLevel) : m_record(record), m_inLevel(inLevel) {}

BoxReward BoxRoll::Open(int openBoxType) {
    BoxReward reward;
    // Checked before the cast and before any counter is touched, so an unknown kind leaves the
    // save unchanged.
    if (openBoxType < 1 || openBoxType > 3) return reward;
    reward.opened = true;
    reward.kind = static_cast<BoxKind>(openBoxType);

    int* opened = nullptr;
    int* inLevel = nullptr;
    switch (reward.kind) {
    case BoxKind::Gold:
        opened = &m_record.OpenGoldBoxCount;
        inLevel = &m_record.GetGoldBoxCountInLevel;
        break;
    case BoxKind::Silver:
        opened = &m_record.OpenSliverBoxCount;
        inLevel = &m_record.GetSilverBoxCountInLevel;
        break;
    case BoxKind::Iron:
        opened = &m_record.OpenIronBoxCount;
        inLevel = &m_record.GetIronBoxCountInLevel;
        break;
    }
    // Counted before the roll, so a box counts as opened even when its table is empty and it
    // grants nothing.
    GrantTo(*opened, 1);
    reward.openedCount = *opened;

    const Rolled rolled = RollRow(reward.kind);
    reward.row = rolled.row;
    if (rolled.columns) {
        const std::vector<int>& amounts = rolled.columns->countList;
        if (!amounts.empty()) {
            reward.amount = PickAmount(amounts);
            // Row 0 is the currency row of each table, so the order of the table's rows matters.
            if (reward.row == 0) {
                const bool gold = reward.kind == BoxKind::Gold;
                reward.what = gold ? What::Diamonds : What::Coins;
                GrantTo(gold ? m_record.TotalDiamondCount : m_record.TotalGoldCount, reward.amount);
            } else {
                if (reward.kind == BoxKind::Gold) {
                    // Gold row 1 gives colour 2 and so pool 3; row 3 and each row after it give
                    // colour 4 and pool 5.
                    reward.colour = reward.row == 1 ? Purple : reward.row == 2 ? GoldColour : Red;
                } else {
                    reward.colour = reward.row == 1 ? Blue : Green;
                }
                const bool hero = eng::Random::Index(2) == 0;
                reward.what = hero ? What::HeroFragments : What::GunFragments;
                GrantTo(hero ? m_record.HeroFragment(reward.colour + 1) : m_record.GunFragment(reward.colour + 1),
                        reward.amount);
            }
        }
    }
    // Boxes owned before the level can be opened in it too, so the count stops at 0.
    if (m_inLevel && *inLevel > 0) --*inLevel;
    return reward;
}
