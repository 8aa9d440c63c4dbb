#include "game/foundation/TableLookups.h"

namespace {

template <class RowT>
const RowT* RowByIdOr(int id, int fallbackId) {
    const DataTable<RowT>* table = DataTable<RowT>::Instance();
    if (!table) return nullptr;
    if (const RowT* row = table->RowById(id)) return row;
    // A fallback id without a row of its own gives null, so callers still check the result.
    return table->RowById(fallbackId);
}

}  // namespace

const ChapterItem* ChapterRowOrLast(int bossId) {
    const ChapterItemManager* table = ChapterItemManager::Instance();
    if (!table) return nullptr;
    if (const ChapterItem* row = table->Row(bossId)) return row;
    // With five rows, index 7 gives the last and -1 the first; an empty table has neither.
    if (table->dataArray.empty()) return nullptr;
    return bossId < 0 ? &table->dataArray.front() : &table->dataArray.back();
}

const HeroItem* HeroRowOrFallback(int heroId) { return RowByIdOr<HeroItem>(heroId, FallbackHeroId); }

const GunItem* GunRowOrFallback(int gunId) { return RowByIdOr<GunItem>(gunId, FallbackGunId); }

const StageItem* StageRowOrNone(int level) {
    const StageItemManager* table = StageItemManager::Instance();
    return table ? table->RowById(level) : nullptr;
}
