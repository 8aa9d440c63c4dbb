#pragma once
#include "game/foundation/MonoSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <atomic>
#include <string>
#include <vector>

namespace eng {
class GameObject;
}

// The state every screen and level shares that must outlive a screen but is never saved, and
// the small services every screen uses: the button press effect, the money text, the toasts,
// the reset of the per-level pickup counters and the daily login reward check. It lives in
// "Load" and keeps its object across every scene change.
class GameManager2 : public MonoSingleton<GameManager2> {
public:
    enum class CapsuleRewardType { HeroFragment, GunFragment, Hero, Gun };

    // A flag that goes from false to true once, possibly on another thread, and is read on the
    // main thread.
    class OnceFlag {
    public:
        OnceFlag() = default;
        OnceFlag(const OnceFlag& other) : m_value(other.load()) {}
        OnceFlag& operator=(const OnceFlag&) = delete;
        void Set() { m_value.store(true, std::memory_order_release); }
        bool load() const { return m_value.load(std::memory_order_acquire); }
        explicit operator bool() const { return load(); }

    private:
        std::atomic<bool> m_value{false};
    };

    int _currentBulletCount = 0;
    int CurrentGunId = 1;
    int StartGunId = 1;
    int EnemyCount = 0;
    bool BulletOver = false;
    bool isVictory = false;
    int OpenBoxType = 0;
    int GetStarCount = 0;
    int SelectWantedId = 0;
    int GetCoinCountInLevel = 0;
    int GetDiamondCountInLevel = 0;
    int GetCoinCountInMain = 0;
    int GetDiamondCountInMain = 0;
    int LastDiamondCount = 0;
    int LastCoinCount = 0;
    bool isCapsule = false;
    int CapsuleRewardCount = 0;
    CapsuleRewardType CapsuleRewardTy = CapsuleRewardType::HeroFragment;
    int CapsuleRewardId = 0;
    int CapsuleRewardRaity = 0;
    bool isTenTimes = false;
    int TenTimeCount = 0;
    bool isHaveGetHeroOrGun = false;
    int selectHeroIdToMessage = 0;
    bool selectActiveHero = false;
    bool selectActiveGun = false;
    bool buyActiveHero = false;
    bool buyActiveGun = false;
    int selectGunIdToMessage = 0;
    std::vector<int> raityList;
    std::vector<int> typeList;
    std::vector<int> countList;
    std::vector<int> idList;
    bool clickTovikTenTime = false;
    int randomLevel = 0;
    int InsertLevel = 0;
    bool hostagedie = false;
    bool isHaveCowBoy = false;
    bool isOpenStorePanel = false;
    bool ClickUseGalting = false;
    bool isClickReStart = false;
    int BossHp = 0;
    bool RefreshTovik = true;
    bool RefreshGun = true;
    int SelectGunId = 0;
    int SelectHeroId = 0;
    bool isBossLevel = false;
    bool openBox = false;
    int GetCoinCount = 0;
    // The second analytics service is ready; set once, by its start-up completion.
    OnceFlag FireBaseInit;
    // The link the first analytics service reported the app was installed from.
    static std::string appLinkUrl;
    // Scale added to a button while it is pressed.
    eng::Vec3 btnbig{0.1f, 0.1f, 0};

    // The press effect of every button: grows `obj` by `btnbig` in 0.1 s, with the button sound.
    void BtnToBig(eng::GameObject& obj);
    // The money text of every counter: up to 1000 whole ("999"), exact thousands as "2K", other
    // amounts above 1000 in thousands with two decimals ("1.50K").
    static std::string GetString(float money);
    // Show `str` in the first or the second toast. ShowTips also listens to the event ShowTips.
    void ShowTips(std::string str);
    void ShowTips2(std::string str);
    // Zeroes the record's six pickup counters of the running level.
    static void ResetData();
    // The Prefab column of gun `id` (gun 1's row for an id outside the table).
    static std::string GetGunPrefabName(int id);
    // The daily offer of the login reward; the main menu calls it when it starts.
    static void CheckShowLoginRewardPanel();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pause) override;
};
