#include "game/foundation/GameManager2.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Objects.h"
#include "engine/tween/Tween.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/FoundationHooks.h"
#include "game/foundation/Live.h"
#include "game/foundation/NewDay.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/TableLookups.h"
#include "game/foundation/SaturatingAdd.h"

#include <cmath>

std::string GameManager2::appLinkUrl;

namespace {

// The login reward counts its offers of a day up to here; this value marks the day as done.
constexpr int LoginDayDone = 100;

void ReportAppActive() {
    const FoundationHooks& hooks = FoundationHooks::Get();
    FoundationHooks::Call(hooks.firstAnalytics.activateApp);
    FoundationHooks::Call(hooks.firstAnalytics.fetchDeferredAppLink, [](const std::string& link) {
        GameManager2::appLinkUrl = link;
        eng::Log::Info("GameManager2: deferred app link \"", link, "\"");
    });
    FoundationHooks::Call(hooks.launchAppSuccessEvent);
}

} // namespace

GameManager2* GameManager2::Instance() { return Live(Registration<GameManager2>()); }

void GameManager2::Awake() {
    if (Instance()) return; // a second one is left alone
    eng::MarkPersistent(&gameObject());
    Registration<GameManager2>() = this;

    const FoundationHooks& hooks = FoundationHooks::Get();
    const FoundationHooks::FirstAnalytics& analytics = hooks.firstAnalytics;
    if (analytics.isInitialized) {
        if (analytics.isInitialized()) {
            FoundationHooks::Call(analytics.activateApp);
            FoundationHooks::Call(hooks.launchAppSuccessEvent);
        } else {
            FoundationHooks::Call(analytics.init, ReportAppActive);
        }
    }
    RefreshTovik = true;
    RefreshGun = true;
}

void GameManager2::Start() {
    eng::Log::SetDiagnosticsEnabled(false);
    ComEventCenter::AddListener(ComEventTypeEnum::ShowTips, this, &GameManager2::ShowTips);
    const SaveDataCom& record = SaveDataCom::Instance();
    LastDiamondCount = record.TotalDiamondCount;
    LastCoinCount = record.TotalGoldCount;
    SelectHeroId = record.HeroId;
    SelectGunId = record.CurrentGunId;
    BossHp = record.LastBossHp;
    FoundationHooks::Call(FoundationHooks::Get().gameStartEvent);
}

void GameManager2::OnDestroy() {
    if (HasStarted() && ComEventCenter::HasEntry(ComEventTypeEnum::ShowTips))
        ComEventCenter::RemoveListener(ComEventTypeEnum::ShowTips, this, &GameManager2::ShowTips);
}

void GameManager2::OnApplicationPause(bool pause) {
    if (pause) return;
    const FoundationHooks::FirstAnalytics& analytics = FoundationHooks::Get().firstAnalytics;
    if (!analytics.isInitialized) return;
    if (analytics.isInitialized())
        FoundationHooks::Call(analytics.activateApp);
    else
        FoundationHooks::Call(analytics.init, [] { FoundationHooks::Call(FoundationHooks::Get().firstAnalytics.activateApp); });
}

void GameManager2::BtnToBig(eng::GameObject& obj) {
    eng::Tweens::Scale(obj, obj.transform().localScale() + btnbig, 0.1f);
    if (ComAudio* audio = ComAudio::instance()) audio->PlaySound(AudioType::MenuBtn);
}

std::string GameManager2::GetString(float money) {
    if (money <= 1000) return eng::NumberText::F0(money);
    // In float, as the counters pass it: 1235 / 1000 is 1.235f, which shows as "1.24".
    const float thousands = money / 1000.0f;
    if (std::fmod(money, 1000.0f) == 0) return eng::NumberText::F0(thousands) + "K";
    return eng::NumberText::F2(thousands) + "K";
}

void GameManager2::ShowTips(std::string str) { FoundationHooks::Call(FoundationHooks::Get().showTips, str); }

void GameManager2::ShowTips2(std::string str) { FoundationHooks::Call(FoundationHooks::Get().showTips2, str); }

void GameManager2::ResetData() {
    SaveDataCom& record = SaveDataCom::Instance();
    record.GetGoldBoxCountInLevel = 0;
    record.GetSilverBoxCountInLevel = 0;
    record.GetIronBoxCountInLevel = 0;
    record.GetGoldKeyCountInLevel = 0;
    record.GetSilverKeyCountInLevel = 0;
    record.GetIronKeyCountInLevel = 0;
}

std::string GameManager2::GetGunPrefabName(int id) {
    const GunItem* row = GunRowOrFallback(id);
    return row ? row->Prefab : std::string();
}

void GameManager2::CheckShowLoginRewardPanel() {
    SaveDataCom& record = SaveDataCom::Instance();
    const eng::DateTime now = eng::Clock::Current().Now();
    const bool newDay = IsNewDay(now, record.LastLoginRewardDay);
    if (newDay && record.LoginShowCount == LoginDayDone) record.LoginShowCount = 0;
    if (record.LoginShowCount >= 2) {
        record.LoginShowCount = LoginDayDone;
        record.LastLoginRewardDay = now;
    } else if (record.SignLoginRewardDay <= 2 && newDay) {
        record.LoginShowCount = SaturatingAdd(record.LoginShowCount, 1);
        FoundationHooks::Call(FoundationHooks::Get().pushLoginRewardPanel);
    }
}
