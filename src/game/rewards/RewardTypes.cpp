/*
 * Turns refusals into toast texts and holds the small helpers that add to totals and to owned-id
 * lists.
 */
#include "game/rewards/RewardTypes.h"

#include "game/foundation/SaturatingAdd.h"

#include <algorithm>

std::string_view RefusalToast(Refusal refusal) {
    switch (refusal) {
    case Refusal::InsufficientDiamond: return "Insufficient Diamond!";
    case Refusal::InsufficientCoin: return "Insufficient Coin!";
    case Refusal::NoBox: return "No Box!";
    case Refusal::NoKey: return "No Key!";
    case Refusal::None:
    case Refusal::Busy:
    case Refusal::Unavailable: break;
    }
    // None, Busy and Unavailable end here with an empty view, the silent case.
    return {};
}

void GrantTo(int& total, int amount) { total = SaturatingAdd(total, amount); }

bool Owns(const SaveDataCom::IdList& list, int id) {
    return list && std::find(list->begin(), list->end(), id) != list->end();
}

// Duplicates are refused before the list is created, so a false return leaves the record
// untouched.
bool AddOwned(SaveDataCom::IdList& list, int id) {
    if (Owns(list, id)) return false;
    if (!list) list.emplace();
    list->push_back(id);
    return true;
}
