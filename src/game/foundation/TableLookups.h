#pragma once
#include "game/foundation/DataTable.h"

// Row reads with the fallbacks the screens use when an id or index from the stored
// record lies outside a table. Each returns null only when the table itself (or,
// for a fallback, its fallback row) is missing; the bad index is logged once.

/// The hero whose row stands in for an unknown hero: the default record's hero.
inline constexpr int FallbackHeroId = 3;
/// The gun whose row stands in for an unknown gun: the default record's gun.
inline constexpr int FallbackGunId = 1;

/// Chapter row `bossId` (from 0); beyond the table the last row (so the screens after
/// the last boss still dress themselves), below it the first.
const ChapterItem* ChapterRowOrLast(int bossId);
/// Hero row `heroId` - 1, or hero 3's row when the id is outside the table.
const HeroItem* HeroRowOrFallback(int heroId);
/// Gun row `gunId` - 1, or gun 1's row when the id is outside the table.
const GunItem* GunRowOrFallback(int gunId);
/// Stage row `level` - 1, or null when the level has no row (level 101 after the fixed levels).
const StageItem* StageRowOrNone(int level);
