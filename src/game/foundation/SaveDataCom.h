#pragma once
#include "engine/core/DateTime.h"

#include <map>
#include <optional>
#include <vector>

// Everything the game keeps between runs. Screens read and change the members in place; the
// save store writes the record whole. A value-initialised record holds the zero values (what a
// member missing from the file reads as); GetDefaultSaveData() gives a new player's record.
class SaveDataCom {
public:
    using IdList = std::optional<std::vector<int>>;  // absent is not the same as empty
    using IntDic = std::map<int, int>;
    using BoolDic = std::map<int, bool>;

    bool MuteVibrate = false;
    bool MuteBgm = false;
    bool MuteEffect = false;
    float BgmVolume = 0.0f;
    float EffectVolume = 0.0f;
    int GoldBoxCount = 0;
    int GoldBoxKey = 0;
    int SilverBoxCount = 0;
    int SilverBoxKey = 0;
    int IronBoxCount = 0;
    int IronBoxKey = 0;
    bool GetNewGoldBox = false;
    bool GetNewGoldKey = false;
    bool GetNewSilverBox = false;
    bool GetNewSilverKey = false;
    bool GetNewIronBox = false;
    bool GetNewIronKey = false;
    int TotalGoldCount = 0;
    int TotalDiamondCount = 0;
    int CurrentLevel = 0;
    int LevelToShow = 0;
    bool StartRandomLevel = false;
    int CurrentGunId = 0;
    int LastGunId = 0;
    int GetGoldBoxCountInLevel = 0;
    int GetSilverBoxCountInLevel = 0;
    int GetIronBoxCountInLevel = 0;
    int GetGoldKeyCountInLevel = 0;
    int GetSilverKeyCountInLevel = 0;
    int GetIronKeyCountInLevel = 0;
    int GetTotalStarCount = 0;
    int BossId = 0;
    bool FirstGame = false;
    int BoxLevelInterval = 0;
    int BoxLevel = 0;
    bool isBoxLevel = false;
    int CurrentBossHp = 0;
    int LastBossHp = 0;
    int GreenHeroFragment = 0;
    int BlueHeroFragment = 0;
    int PurpleHeroFragment = 0;
    int GoldHeroFragment = 0;
    int RedHeroFragment = 0;
    int GreenGunFragment = 0;
    int BlueGunFragment = 0;
    int PurpleGunFragment = 0;
    int GoldGunFragment = 0;
    int RedGunFragment = 0;
    IdList UnLockHeroIdList;
    IdList UnLockGunIdList;
    int CapsuleHeroTime = 0;
    int CapsuleGunTime = 0;
    int HeroId = 0;
    int ActiveRefreshTime = 0;
    IntDic HeroLevelDic;  // hero index (id - 1) -> level
    IntDic HeroSkinDic;   // hero index -> skin 0 or 1
    IntDic GunLevelDic;   // gun index (id - 1) -> level
    IntDic GunSkinDic;    // gun index -> skin 0 or 1
    BoolDic BoxOrKeyDic;  // level number -> its treasure was taken
    eng::DateTime EndActiveDay;
    bool RefreshHeroActive = false;
    bool RefreshGunActive = false;
    int LastSellCoinHeroId = 0;
    int LastSellDiamondHeroId = 0;
    int LastSellCoinGunId = 0;
    int LastSellDiamondGunId = 0;
    int SignInTimes = 0;
    eng::DateTime LastSignInDay;
    eng::DateTime CanClickFreeTime;
    eng::DateTime TargetGetFreeCoinRewardDay;
    int FreeCoinRewardTimes = 0;
    bool CanGetFreeCoin = false;
    eng::DateTime NextAdTaskTime;
    eng::DateTime NextLevelTaskTime;
    int TaskLevelCount = 0;
    int WatchAdCount = 0;
    bool LevelTaskCD = false;
    bool AdTaskCD = false;
    int OpenGoldBoxCount = 0;
    int OpenSliverBoxCount = 0;
    int OpenIronBoxCount = 0;
    int SignLoginRewardDay = 0;
    eng::DateTime LastLoginRewardDay;
    int LoginShowCount = 0;

    // The one record of the run: read from the save file on the first call (SaveStore::Shared()),
    // the same object ever after. Without a save key it is a default record that is never saved.
    static SaveDataCom& Instance();

    // A new player's record: level 1, hero 3, gun 1, box level 5, volumes 1.0, every date
    // "never", the dictionaries empty and both id lists absent.
    static SaveDataCom GetDefaultSaveData();

    // Add `num` to the value under `id`, inserting `num` when `id` is not a key yet.
    void SetHeroLevelDic(int id, int num);
    void SetHeroSkinlDic(int id, int num);
    void SetGunLevelDic(int id, int num);
    void SetGunSkinlDic(int id, int num);
    // Inserts `id` with `open` only when `id` is not a key yet; an entry never changes.
    void SetBoxOrKeyDic(int id, bool open);
    void ResetSignPet();

    // The only way to read the dictionaries: a key that is not there reads as level 1, skin 0
    // or "not taken", and a read never inserts it.
    int GetHeroLevel(int index) const;
    int GetHeroSkin(int index) const;
    int GetGunLevel(int index) const;
    int GetGunSkin(int index) const;
    bool IsBoxOrKeyTaken(int level) const;

    // The fragment pool of a rarity, 1 (Green) to 5 (Red); std::out_of_range otherwise.
    int& HeroFragment(int rarity);
    int& GunFragment(int rarity);

    // Calls f(name, member) for every stored member, in declaration order, under the member
    // names the save file uses.
    template <class Self, class F>
    static void VisitMembers(Self& self, F&& f);

    // Member by member; dates compare by their ticks.
    bool operator==(const SaveDataCom&) const = default;
};

template <class Self, class F>
void SaveDataCom::VisitMembers(Self& s, F&& f) {
    f("MuteVibrate", s.MuteVibrate);
    f("MuteBgm", s.MuteBgm);
    f("MuteEffect", s.MuteEffect);
    f("BgmVolume", s.BgmVolume);
    f("EffectVolume", s.EffectVolume);
    f("GoldBoxCount", s.GoldBoxCount);
    f("GoldBoxKey", s.GoldBoxKey);
    f("SilverBoxCount", s.SilverBoxCount);
    f("SilverBoxKey", s.SilverBoxKey);
    f("IronBoxCount", s.IronBoxCount);
    f("IronBoxKey", s.IronBoxKey);
    f("GetNewGoldBox", s.GetNewGoldBox);
    f("GetNewGoldKey", s.GetNewGoldKey);
    f("GetNewSilverBox", s.GetNewSilverBox);
    f("GetNewSilverKey", s.GetNewSilverKey);
    f("GetNewIronBox", s.GetNewIronBox);
    f("GetNewIronKey", s.GetNewIronKey);
    f("TotalGoldCount", s.TotalGoldCount);
    f("TotalDiamondCount", s.TotalDiamondCount);
    f("CurrentLevel", s.CurrentLevel);
    f("LevelToShow", s.LevelToShow);
    f("StartRandomLevel", s.StartRandomLevel);
    f("CurrentGunId", s.CurrentGunId);
    f("LastGunId", s.LastGunId);
    f("GetGoldBoxCountInLevel", s.GetGoldBoxCountInLevel);
    f("GetSilverBoxCountInLevel", s.GetSilverBoxCountInLevel);
    f("GetIronBoxCountInLevel", s.GetIronBoxCountInLevel);
    f("GetGoldKeyCountInLevel", s.GetGoldKeyCountInLevel);
    f("GetSilverKeyCountInLevel", s.GetSilverKeyCountInLevel);
    f("GetIronKeyCountInLevel", s.GetIronKeyCountInLevel);
    f("GetTotalStarCount", s.GetTotalStarCount);
    f("BossId", s.BossId);
    f("FirstGame", s.FirstGame);
    f("BoxLevelInterval", s.BoxLevelInterval);
    f("BoxLevel", s.BoxLevel);
    f("isBoxLevel", s.isBoxLevel);
    f("CurrentBossHp", s.CurrentBossHp);
    f("LastBossHp", s.LastBossHp);
    f("GreenHeroFragment", s.GreenHeroFragment);
    f("BlueHeroFragment", s.BlueHeroFragment);
    f("PurpleHeroFragment", s.PurpleHeroFragment);
    f("GoldHeroFragment", s.GoldHeroFragment);
    f("RedHeroFragment", s.RedHeroFragment);
    f("GreenGunFragment", s.GreenGunFragment);
    f("BlueGunFragment", s.BlueGunFragment);
    f("PurpleGunFragment", s.PurpleGunFragment);
    f("GoldGunFragment", s.GoldGunFragment);
    f("RedGunFragment", s.RedGunFragment);
    f("UnLockHeroIdList", s.UnLockHeroIdList);
    f("UnLockGunIdList", s.UnLockGunIdList);
    f("CapsuleHeroTime", s.CapsuleHeroTime);
    f("CapsuleGunTime", s.CapsuleGunTime);
    f("HeroId", s.HeroId);
    f("ActiveRefreshTime", s.ActiveRefreshTime);
    f("HeroLevelDic", s.HeroLevelDic);
    f("HeroSkinDic", s.HeroSkinDic);
    f("GunLevelDic", s.GunLevelDic);
    f("GunSkinDic", s.GunSkinDic);
    f("BoxOrKeyDic", s.BoxOrKeyDic);
    f("EndActiveDay", s.EndActiveDay);
    f("RefreshHeroActive", s.RefreshHeroActive);
    f("RefreshGunActive", s.RefreshGunActive);
    f("LastSellCoinHeroId", s.LastSellCoinHeroId);
    f("LastSellDiamondHeroId", s.LastSellDiamondHeroId);
    f("LastSellCoinGunId", s.LastSellCoinGunId);
    f("LastSellDiamondGunId", s.LastSellDiamondGunId);
    f("SignInTimes", s.SignInTimes);
    f("LastSignInDay", s.LastSignInDay);
    f("CanClickFreeTime", s.CanClickFreeTime);
    f("TargetGetFreeCoinRewardDay", s.TargetGetFreeCoinRewardDay);
    f("FreeCoinRewardTimes", s.FreeCoinRewardTimes);
    f("CanGetFreeCoin", s.CanGetFreeCoin);
    f("NextAdTaskTime", s.NextAdTaskTime);
    f("NextLevelTaskTime", s.NextLevelTaskTime);
    f("TaskLevelCount", s.TaskLevelCount);
    f("WatchAdCount", s.WatchAdCount);
    f("LevelTaskCD", s.LevelTaskCD);
    f("AdTaskCD", s.AdTaskCD);
    f("OpenGoldBoxCount", s.OpenGoldBoxCount);
    f("OpenSliverBoxCount", s.OpenSliverBoxCount);
    f("OpenIronBoxCount", s.OpenIronBoxCount);
    f("SignLoginRewardDay", s.SignLoginRewardDay);
    f("LastLoginRewardDay", s.LastLoginRewardDay);
    f("LoginShowCount", s.LoginShowCount);
}
