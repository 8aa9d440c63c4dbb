#pragma once
#include <string_view>

#include "game/foundation/SaveDataCom.h"

// Small words shared by the reward rules and the screens built on them.

/// The two capsules, and the two kinds of fragments and whole items.
enum class CapsuleKind { Hero, Gun };

/// The three treasure boxes, numbered as `GameManager2.OpenBoxType` numbers them.
enum class BoxKind { Gold = 1, Silver = 2, Iron = 3 };

enum class Currency { Coins, Diamonds };

/// Why a rule did nothing. A refusal never changes the record.
enum class Refusal {
    None,
    InsufficientDiamond,
    InsufficientCoin,
    NoBox,
    NoKey,
    Busy,         ///< a ten-draw is running; the screen's handlers do nothing meanwhile
    Unavailable,  ///< not offered now (no free draw, a task not complete, the day claimed, too few fragments)
};

/// The toast a refusal shows ("Insufficient Diamond!", ...), or empty for a silent refusal.
std::string_view RefusalToast(Refusal refusal);

/// Adds a grant to a total. A total near the int limit (a file edited by hand) stops there
/// rather than wrapping.
void GrantTo(int& total, int amount);

/// Owned-list helpers: an absent list owns nothing, and an id joins a list only when absent.
bool Owns(const SaveDataCom::IdList& list, int id);
/// Appends `id` (creating the list when absent) unless it is already there; true when appended.
bool AddOwned(SaveDataCom::IdList& list, int id);
