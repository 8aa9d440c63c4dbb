/*
 * Shows rewarded videos for the screens and turns the ad platforms' notices into the callers'
 * reward and close callbacks. A start-up routine begun in Awake fills the placement records and
 * starts the mediation and the video network, and until then requests by id are refused.
 * ShowRewardAd wraps the caller's two callbacks in the delegates, keeps the current record beside
 * them and asks Show for a video. The outcome comes back later, through the mediation notices
 * subscribed in OnEnable or the network listener methods, and both routes end in RunTarget, which
 * hands the stored wrapper the current record.
 */
#include "game/foundation/services/AdManager.h"

#include "engine/async/Routine.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/services/Analytics.h"
#include "engine/services/NetworkReachability.h"
#include "engine/services/VideoAds.h"
#include "engine/ui/Text.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/Live.h"
#include "game/foundation/services/FBLogManager.h"

#include <utility>

namespace {

// The placements, in registration order, with their names on the mediation platform.
const std::vector<std::pair<const char*, const char*>>& Placements() {
    // The first name of a pair is the id a screen passes to ShowRewardAd, the second the unit sent
    // to the mediation: a request for "4" shows "Free_Coin".
    static const std::vector<std::pair<const char*, const char*>> placements = {
        {"1", "Item_Buy"}, {"2", "Level_Complete"}, {"3", "Capsule_Hero"}, {"4", "Free_Coin"}, {"5", "Stage_Pass"},
    };
    return placements;
}

// The privacy settings handed to the mediation at its start: every network treats the player as
// a child and as under the age of consent.
const std::vector<std::pair<const char*, const char*>>& PrivacyMetadata() {
    static const std::vector<std::pair<const char*, const char*>> metadata = {
        {"VideoNetwork_COPPA", "true"},
        {"Network2_TagForChildDirectedTreatment", "true"},
        {"Network2_TagForUnderAgeOfConsent", "true"},
        {"Network3_AdCacheMode", "ALL"},
    };
    return metadata;
}

const char* ResultName(eng::VideoAdResult result) {
    switch (result) {
    case eng::VideoAdResult::Failed: return "Failed";
    case eng::VideoAdResult::Skipped: return "Skipped";
    case eng::VideoAdResult::Finished: return "Finished";
    }
    // Reached only by a value outside the three enumerators, so the diagnostic line still has
    // text.
    return "?";
}

// May give null, which OnDisable and OnDestroy test before undoing their registrations.
eng::VideoAds* VideoAdsIfPresent() { return eng::Engine::Current().GetSystem<eng::VideoAds>(); }

} // namespace

// Takes over only the debug text. Subscription tokens, the listener flag and the placement records
// belong to the original, so a copy makes its own through OnEnable and StartUp.
AdManager::AdManager(const AdManager& other) : MonoSingleton<AdManager>(other), DebugText(other.DebugText) {}

void AdManager::Awake() {
    eng::MarkPersistent(&gameObject());
    ClaimInstance();
    eng::StartRoutine(*this, StartUp());
}

void AdManager::OnEnable() {
    eng::RewardedVideoNotices& notices = eng::VideoAds::Get().Mediation().Notices();
    auto listen = [this, &notices](auto member, auto handler) {
        const int token = (notices.*member).Subscribe(std::move(handler));
        // The undo step keeps the member and the token but takes the notices as an argument, so it
        // holds no reference to a system that may be gone when OnDisable runs.
        m_unsubscribe.push_back([member, token](eng::RewardedVideoNotices& n) { (n.*member).Unsubscribe(token); });
    };
    using N = eng::RewardedVideoNotices;
    listen(&N::opened, [this] { Diagnostic("rewarded video opened"); });
    listen(&N::started, [this] { Diagnostic("rewarded video started"); });
    listen(&N::ended, [this] { Diagnostic("rewarded video ended"); });
    listen(&N::clicked, [this](const eng::VideoPlacement& p) { Diagnostic("rewarded video clicked: " + p.placementName); });
    listen(&N::availabilityChanged,
           [this](bool available) { Diagnostic(std::string("rewarded video available: ") + (available ? "true" : "false")); });
    listen(&N::rewarded, [this](const eng::VideoPlacement& p) {
        Diagnostic("rewarded: " + std::to_string(p.rewardAmount) + " " + p.rewardName);
        RunTarget(OnRewardedSuccessDelegates, false);
    });
    listen(&N::closed, [this] {
        Diagnostic("rewarded video closed");
        // Cleared before the close callback runs: a callback that starts the next video sets the
        // flag again, and that value must stay.
        m_videoOnScreen = false;
        RunTarget(OnRewardedCloseDelegates, false);
    });
    listen(&N::showFailed, [this](const eng::VideoError& e) {
        Diagnostic("rewarded video show failed: " + std::to_string(static_cast<int>(e.code)) + " " + e.description);
        // A video that opened and then failed gets its close, without a reward, so the screen
        // restores time and music. A request that never opened was refused already.
        if (!m_videoOnScreen) return;
        m_videoOnScreen = false;
        RunTarget(OnRewardedCloseDelegates, true);
    });
}

void AdManager::OnDisable() {
    eng::VideoAds* ads = VideoAdsIfPresent();
    if (ads)
        for (auto& undo : m_unsubscribe) undo(ads->Mediation().Notices());
    // The tokens are dropped even when the ad system is gone, so a later OnEnable starts from an
    // empty list.
    m_unsubscribe.clear();
}

void AdManager::OnDestroy() {
    // Only the registered instance clears the registration; destroying a second one leaves the
    // first in place.
    if (Registration<AdManager>() == this) Registration<AdManager>().Reset();
    // The network listener is added at the end of StartNetworks, so an object destroyed during the
    // start-up wait has nothing to remove.
    if (!m_listening) return;
    if (eng::VideoAds* ads = VideoAdsIfPresent()) ads->Network().RemoveListener(*this);
    m_listening = false;
}

eng::Routine AdManager::StartUp() {
    co_await eng::WaitForSeconds(1.0);
    _rewardAdInfos.emplace();
    StartNetworks();
    SetCache();
}

void AdManager::StartNetworks() {
    std::string gameId;
    try {
        // Settings already present are used as they are. When a read throws, start-up still goes
        // on: if only the game id fails, the app key read before it is kept.
        if (!buildSettings) buildSettings = eng::Settings::Load();
        m_appKey = buildSettings->AdAppKey();
        gameId = buildSettings->VideoAdGameId();
    } catch (const eng::SettingsError& e) {
        // The message names the file and the setting, never a value.
        eng::Log::Error("AdManager: no advertisement settings: ", e.what());
    }
    eng::VideoAds& ads = eng::VideoAds::Get();
    eng::RewardedVideoMediation& mediation = ads.Mediation();
    mediation.ValidateIntegration();
    mediation.Start(m_appKey);
    for (const auto& [key, value] : PrivacyMetadata()) mediation.SetMetadata(key, value);
    ads.Network().Initialize(gameId, false);
    ads.Network().AddListener(*this);
    m_listening = true;
}

void AdManager::SetCache() {
    std::vector<RewardAdInfo> infos;
    for (const auto& [id, unit] : Placements()) {
        RewardAdInfo info;
        info.id = id;
        // Set for every placement, which leaves the decision in ShowRewardAd to the mediation's
        // own availability.
        info.MediationAdReady = true;
        info.MediationAdUnitId_Android = unit;
        info.MediationAdUnitId_IOS = unit;
        infos.push_back(std::move(info));
    }
    AddCacheRewardAds(infos);
}

// Adds or replaces records by id, so a repeated id keeps the last record, and requests a load for
// each one given.
void AdManager::AddCacheRewardAds(const std::vector<RewardAdInfo>& rewardAdInfos) {
    if (!_rewardAdInfos) _rewardAdInfos.emplace();
    for (const RewardAdInfo& info : rewardAdInfos) {
        (*_rewardAdInfos)[info.id] = info;
        LoadRewardAd(info);
    }
}

void AdManager::LoadRewardAd(const RewardAdInfo& rewardAdInfo, const std::function<void()>&) {
    Diagnostic("load rewarded video " + rewardAdInfo.id + ": " + rewardAdInfo.MediationAdUnitId_Android);
    eng::RewardedVideoMediation::Get().Start(m_appKey, {rewardAdInfo.MediationAdUnitId_Android});
}

bool AdManager::ShowRewardAd(const std::string& id, OnRewardedSuccess onShowSuccess, OnRewardedClose onRewardedClose) {
    // Returns without Refuse, so being offline leaves the current record and the stored delegates
    // as they were.
    if (!eng::NetworkReachability::Current().IsReachable()) return false;
    if (!_rewardAdInfos || !_rewardAdInfos->contains(id)) return Refuse();

    Diagnostic("finded id:" + id);
    // A reference into the map, so the network name Show writes is what the success wrapper later
    // reads through `at(id)`.
    RewardAdInfo& record = _rewardAdInfos->at(id);
    OnRewardedSuccessDelegates = [this, id, onShowSuccess](const std::optional<RewardAdInfo>& info) {
        if (onShowSuccess) onShowSuccess();
        eng::Analytics& services = FBLogManager::Services();
        services.Attribution().TrackAdView();
        services.Standard().AdComplete(true, _rewardAdInfos->at(id).ShowingNetWork, id);
        if (info) LoadRewardAd(*info);
    };
    OnRewardedCloseDelegates = [this, onRewardedClose](const std::optional<RewardAdInfo>& info) {
        if (onRewardedClose) onRewardedClose();
        if (info) LoadRewardAd(*info);
    };

    if (!record.MediationAdReady || !eng::RewardedVideoMediation::Get().IsRewardedVideoAvailable()) return Refuse();
    _currentRewardAdInfo = record;
    if (!Show(record)) return Refuse();
    _currentRewardAdInfo = record; // with the network that shows it
    // Set only after Show succeeds. A show-failed notice raised inside the show call, with no
    // earlier video on screen, therefore runs no close; the caller learns of it from the false
    // result.
    m_videoOnScreen = true;
    FBLogManager::Services().Standard().AdOffer(true, record.ShowingNetWork, id);
    // Music pauses only once a video has the screen, so a refused request leaves it playing.
    if (ComAudio* audio = ComAudio::instance()) audio->PauseBGM();
    return true;
}

bool AdManager::Show(RewardAdInfo& record) {
    Diagnostic("show rewarded video " + record.id);
    eng::VideoAds& ads = eng::VideoAds::Get();
    eng::RewardedVideoMediation& mediation = ads.Mediation();
    if (!mediation.IsRewardedVideoAvailable()) {
        Diagnostic("no rewarded video available");
        return false;
    }
    record.ShowingNetWork = mediation.PlatformName();
    // The platform refuses some shows only through a later show-failed notice; what counts is
    // whether a video took the screen now.
    const bool wasShowing = ads.Overlay().IsModalActive();
    mediation.ShowRewardedVideo(record.MediationAdUnitId_Android);
    // An overlay that was already up proves nothing about this request; only a change from
    // inactive to active counts as shown.
    return !wasShowing && ads.Overlay().IsModalActive();
}

// Common exit for refused requests. With the current record cleared, a wrapper that still runs
// gets no record and skips its reload.
bool AdManager::Refuse() {
    Diagnostic("return false");
    _currentRewardAdInfo.reset();
    return false;
}

// With `once` the target is emptied before the call, so a repeated notice finds nothing to run,
// and a wrapper stored by the callback itself is not wiped afterwards.
void AdManager::RunTarget(std::function<void(const std::optional<RewardAdInfo>&)>& target, bool once) {
    if (!target) return;
    // A copy, so a callback that makes a new request cannot pull the running wrapper from under itself.
    const auto run = once ? std::exchange(target, {}) : target;
    run(_currentRewardAdInfo);
}

void AdManager::OnVideoAdReady(const std::string& placementId) { Diagnostic("video network ready: " + placementId); }

void AdManager::OnVideoAdError(const std::string& message) { Diagnostic("video network error: " + message); }

void AdManager::OnVideoAdStarted(const std::string& placementId) {
    Diagnostic("video network started: " + placementId);
}

void AdManager::OnVideoAdFinished(const std::string& placementId, eng::VideoAdResult result) {
    Diagnostic("video network finished: " + placementId + " " + ResultName(result));
    m_videoOnScreen = false;
    // The reward runs before the close; a skipped or failed video gets the close alone.
    if (result == eng::VideoAdResult::Finished) RunTarget(OnRewardedSuccessDelegates, true);
    RunTarget(OnRewardedCloseDelegates, true);
}

void AdManager::Diagnostic(const std::string& line) {
    _debuglog += "\n" + line;
    // The whole log is assigned each time, so a display that appears late also shows the earlier
    // lines.
    if (eng::Text* display = DebugText.Get()) display->text = _debuglog;
    eng::Log::Info("AdManager: ", line);
}
