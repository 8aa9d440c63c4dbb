/*
 * Fills a new player's record; when a table is not loaded, its entries are skipped and the rest is
 * still written.
 */
#include "game/level/FirstGameRecord.h"

#include "engine/core/Clock.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/TableLookups.h"

namespace {
constexpr int FirstOfferDays = 3;
} // namespace

void StartFirstGameRecord(SaveDataCom& record) {
    record.FirstGame = true;
    record.EndActiveDay = eng::Clock::Current().Now().AddDays(FirstOfferDays);
    if (const HeroItemManager* heroes = HeroItemManager::Instance())
        for (int id = 0; id < heroes->Count(); ++id) {
            // Keys are 0-based while hero ids start at 1: GameManager::Awake reads hero 1's skin
            // under key 0.
            record.SetHeroLevelDic(id, 1);
            record.SetHeroSkinlDic(id, 0);
        }
    if (const ItemManager* guns = ItemManager::Instance())
        for (int id = 0; id < guns->Count(); ++id) {
            record.SetGunLevelDic(id, 1);
            record.SetGunSkinlDic(id, 0);
        }
}
