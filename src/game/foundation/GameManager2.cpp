/*
 * Keeps game-wide state across scenes and links the save record, analytics, toasts and login
 * reward panel. Awake claims the single instance and gets analytics going; Start subscribes to the
 * toast event and copies the saved values. The analytics catalogue and toast sink are looked up at
 * each use rather than stored, and when one is absent the call goes without it.
 */
#include "game/foundation/GameManager2.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Objects.h"
#include "engine/tween/Tween.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/AnalyticsCatalogue.h"
#include "game/foundation/Live.h"
#include "game/foundation/NewDay.h"
#include "game/foundation/PanelManager.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/ScenePart.h"
#include "game/foundation/ToastSink.h"
#include "game/foundation/TableLookups.h"
#include "game/foundation/SaturatingAdd.h"

#include <cmath>

// Filled by a callback that may answer at a later time; being static, it can be written without
// holding on to an instance.
std::string GameManager2::appLinkUrl;

namespace {

// The login reward counts its offers of a day up to here; this value marks the day as done.
constexpr int LoginDayDone = 100;

AnalyticsCatalogue* Catalogue() {
    return FindPartOrLog<AnalyticsCatalogue>("GameManager2", "analytics catalogue (FBLogManager)",
                                             "no analytics events are sent");
}

// Runs once a service started by Awake is up. The deferred link is requested only on this path,
// not when Awake finds the service ready.
void ReportAppActive() {
    AnalyticsCatalogue* catalogue = Catalogue();
    if (!catalogue) return;
    catalogue->ActivateApp();
    catalogue->FetchDeferredAppLink([](const std::string& link) {
        GameManager2::appLinkUrl = link;
        eng::Log::Info("GameManager2: deferred app link \"", link, "\"");
    });
    catalogue->SendLaunchAppSuccess();
}

ToastSink* Toasts() { return FindPartOrLog<ToastSink>("GameManager2", "toast panels (PanelManager)", "no toast shows"); }

} // namespace

void GameManager2::Awake() {
    // Must come first: a second instance leaves here, before it is made persistent or sends
    // analytics a second time.
    if (!ClaimInstance()) return; // a second one is left alone
    eng::MarkPersistent(&gameObject());

    if (AnalyticsCatalogue* catalogue = Catalogue()) {
        if (catalogue->FirstServiceReady()) {
            catalogue->ActivateApp();
            catalogue->SendLaunchAppSuccess();
        } else {
            catalogue->StartFirstService(ReportAppActive);
        }
    }
    RefreshTovik = true;
    RefreshGun = true;
}

void GameManager2::Start() {
    eng::Log::SetDiagnosticsEnabled(false);
    ComEventCenter::AddListener(ComEventTypeEnum::ShowTips, this, &GameManager2::ShowTips);
    const SaveDataCom& record = SaveDataCom::Instance();
    // These are one-time copies; later changes to the record do not reach them through this
    // method.
    LastDiamondCount = record.TotalDiamondCount;
    LastCoinCount = record.TotalGoldCount;
    SelectHeroId = record.HeroId;
    SelectGunId = record.CurrentGunId;
    BossHp = record.LastBossHp;
    if (AnalyticsCatalogue* catalogue = Catalogue()) catalogue->SendGameStart();
}

void GameManager2::OnDestroy() {
    // The listener is added in Start, so an object destroyed before that has nothing to remove.
    if (HasStarted() && ComEventCenter::HasEntry(ComEventTypeEnum::ShowTips))
        ComEventCenter::RemoveListener(ComEventTypeEnum::ShowTips, this, &GameManager2::ShowTips);
}

void GameManager2::OnApplicationPause(bool pause) {
    // Only the return to the foreground matters; it reports activation but, unlike Awake, no
    // launch event.
    if (pause) return;
    AnalyticsCatalogue* catalogue = Catalogue();
    if (!catalogue) return;
    if (catalogue->FirstServiceReady())
        catalogue->ActivateApp();
    else
        catalogue->StartFirstService([] {
            // Looked up again because the answer can come after the catalogue found above has
            // gone.
            if (AnalyticsCatalogue* ready = Catalogue()) ready->ActivateApp();
        });
}

void GameManager2::BtnToBig(eng::GameObject& obj) {
    // btnbig is added to the scale at the time of the call, not multiplied with it.
    eng::Tweens::Scale(obj, obj.transform().localScale() + btnbig, 0.1f);
    if (ComAudio* audio = ComAudio::instance()) audio->PlaySound(AudioType::MenuBtn);
}

std::string GameManager2::GetString(float money) {
    // The limit is inclusive, so 1000 shows as "1000" and not "1K"; negative amounts also stay
    // plain.
    if (money <= 1000) return eng::NumberText::F0(money);
    // In float, as the counters pass it: 1235 / 1000 is 1.235f, which shows as "1.24".
    const float thousands = money / 1000.0f;
    // Whole thousands drop the decimals: 2000 gives "2K", while 1500 gives "1.50K".
    if (std::fmod(money, 1000.0f) == 0) return eng::NumberText::F0(thousands) + "K";
    return eng::NumberText::F2(thousands) + "K";
}

void GameManager2::ShowTips(std::string str) {
    if (ToastSink* toasts = Toasts()) toasts->ShowTips(str);
}

// Start subscribes only ShowTips to an event, so this one is reached by direct call.
void GameManager2::ShowTips2(std::string str) {
    if (ToastSink* toasts = Toasts()) toasts->ShowTips2(str);
}

// Clears only the per-level box and key counters of the record; nothing is written to storage
// here.
void GameManager2::ResetData() {
    SaveDataCom& record = SaveDataCom::Instance();
    record.GetGoldBoxCountInLevel = 0;
    record.GetSilverBoxCountInLevel = 0;
    record.GetIronBoxCountInLevel = 0;
    record.GetGoldKeyCountInLevel = 0;
    record.GetSilverKeyCountInLevel = 0;
    record.GetIronKeyCountInLevel = 0;
}

// Gives the bare prefab name without its folder, or an empty string when not even a fallback row
// exists.
std::string GameManager2::GetGunPrefabName(int id) {
    const GunItem* row = GunRowOrFallback(id);
    return row ? row->Prefab : std::string();
}

void GameManager2::CheckShowLoginRewardPanel() {
    SaveDataCom& record = SaveDataCom::Instance();
    const eng::DateTime now = eng::Clock::Current().Now();
    const bool newDay = IsNewDay(now, record.LastLoginRewardDay);
    // This reset must precede the test below. Otherwise the 100 left from an earlier day would
    // pass as "two or more", stamp today as done and keep the panel closed for good.
    if (newDay && record.LoginShowCount == LoginDayDone) record.LoginShowCount = 0;
    // On a new day with count 0, the first call makes it 1 and the second 2, each opening the
    // panel. The third finds 2, sets 100, stamps the day and opens nothing. The day is stamped
    // only here, so newDay stays true between the two offers.
    if (record.LoginShowCount >= 2) {
        record.LoginShowCount = LoginDayDone;
        record.LastLoginRewardDay = now;
    } else if (record.SignLoginRewardDay <= 2 && newDay) {
        // Counted before the panel manager is looked up, so an offer is used up even when no panel
        // can open.
        record.LoginShowCount = SaturatingAdd(record.LoginShowCount, 1);
        if (PanelManager* panels = PanelManager::Instance())
            panels->PushPanel(ComPanelType::LoginRewardPanel);
        else
            LogMissingInScene("GameManager2", RunningSceneName(), "PanelManager", "no login reward panel opens");
    }
}
