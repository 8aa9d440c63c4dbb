/*
 * Gives the game its save record and the rules for reading and changing it. Instance hands out the
 * record of the shared SaveStore, or a process-wide default one when there is no store. The
 * dictionary setters add to counts or record a first value, and the getters answer with a fallback
 * for ids that have no entry. These changes touch the record in memory only.
 */
#include "game/foundation/SaveDataCom.h"

#include "game/foundation/SaveStore.h"
#include "game/foundation/SaturatingAdd.h"

#include <stdexcept>

namespace {

template <class Dic>
void AddTo(Dic& dic, int id, int num) {
    // `num` is the starting amount of a new id and an increment for a known one: adding 3 and then
    // 2 to an absent id gives 3, then 5. The sum is held to the range of an int.
    auto [it, inserted] = dic.try_emplace(id, num);
    if (!inserted) it->second = SaturatingAdd(it->second, num);
}

template <class Dic, class V>
V ReadOr(const Dic& dic, int key, V fallback) {
    // Uses find and not the index operator, so asking about an unknown id adds no entry to the
    // save.
    auto it = dic.find(key);
    return it == dic.end() ? fallback : it->second;
}

} // namespace

SaveDataCom& SaveDataCom::Instance() {
    if (SaveStore* store = SaveStore::Shared()) return store->Load();
    // Built on the first call without a store and kept for the process. Changes to it are not
    // carried over if a store appears later.
    static SaveDataCom unsaved = GetDefaultSaveData();
    return unsaved;
}

SaveDataCom SaveDataCom::GetDefaultSaveData() {
    // Members not set below keep the initial values of their declarations.
    SaveDataCom d;
    d.MuteVibrate = false;
    d.MuteBgm = false;
    d.MuteEffect = false;
    d.BgmVolume = 1.0f;
    d.EffectVolume = 1.0f;
    d.CurrentLevel = 1;
    d.LevelToShow = 1;
    d.CurrentGunId = 1;
    d.LastGunId = 1;
    d.BoxLevel = 5;
    d.HeroId = 3;
    d.ActiveRefreshTime = 259200;  // three days, the length of an offer period
    d.EndActiveDay = eng::DateTime::Never;
    d.LastSellCoinHeroId = 1;
    d.LastSellDiamondHeroId = 6;
    d.LastSellCoinGunId = 2;
    d.LastSellDiamondGunId = 7;
    d.LastSignInDay = eng::DateTime::Never;
    d.CanClickFreeTime = eng::DateTime::Never;
    d.TargetGetFreeCoinRewardDay = eng::DateTime::Never;
    d.FreeCoinRewardTimes = 1;
    d.NextAdTaskTime = eng::DateTime::Never;
    d.NextLevelTaskTime = eng::DateTime::Never;
    d.LastLoginRewardDay = eng::DateTime::Never;
    return d;
}

void SaveDataCom::SetHeroLevelDic(int id, int num) { AddTo(HeroLevelDic, id, num); }
void SaveDataCom::SetHeroSkinlDic(int id, int num) { AddTo(HeroSkinDic, id, num); }
void SaveDataCom::SetGunLevelDic(int id, int num) { AddTo(GunLevelDic, id, num); }
void SaveDataCom::SetGunSkinlDic(int id, int num) { AddTo(GunSkinDic, id, num); }
// The first value stays: after a call with true, a later one with false for the same id changes
// nothing.
void SaveDataCom::SetBoxOrKeyDic(int id, bool open) { BoxOrKeyDic.try_emplace(id, open); }

void SaveDataCom::ResetSignPet() {
    SignLoginRewardDay = 0;
    LastLoginRewardDay = eng::DateTime::Never;
}

// Heroes and guns without an entry count as level 1 with skin 0; the fallback is not stored.
int SaveDataCom::GetHeroLevel(int index) const { return ReadOr(HeroLevelDic, index, 1); }
int SaveDataCom::GetHeroSkin(int index) const { return ReadOr(HeroSkinDic, index, 0); }
int SaveDataCom::GetGunLevel(int index) const { return ReadOr(GunLevelDic, index, 1); }
int SaveDataCom::GetGunSkin(int index) const { return ReadOr(GunSkinDic, index, 0); }
bool SaveDataCom::IsBoxOrKeyTaken(int level) const { return ReadOr(BoxOrKeyDic, level, false); }

// Returns the counter itself, so the caller can read it or change it in place.
int& SaveDataCom::HeroFragment(int rarity) {
    switch (rarity) {
    case 1: return GreenHeroFragment;
    case 2: return BlueHeroFragment;
    case 3: return PurpleHeroFragment;
    case 4: return GoldHeroFragment;
    case 5: return RedHeroFragment;
    }
    // A reference cannot be null, so a rarity such as 0 or 6 has to throw.
    throw std::out_of_range("hero rarity must be 1 to 5, got " + std::to_string(rarity));
}

int& SaveDataCom::GunFragment(int rarity) {
    switch (rarity) {
    case 1: return GreenGunFragment;
    case 2: return BlueGunFragment;
    case 3: return PurpleGunFragment;
    case 4: return GoldGunFragment;
    case 5: return RedGunFragment;
    }
    throw std::out_of_range("gun rarity must be 1 to 5, got " + std::to_string(rarity));
}
