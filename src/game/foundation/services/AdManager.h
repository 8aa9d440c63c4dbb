#pragma once
#include "engine/core/Component.h"
#include "game/foundation/MonoSingleton.h"
#include "engine/core/Settings.h"
#include "engine/services/VideoAdNetworkListener.h"
#include "game/foundation/services/RewardAdInfo.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Routine;
class Text;
struct RewardedVideoNotices;
}

// The game's one door to rewarded videos, from the first scene to the end of the run. A screen
// asks for a video of a placement "1" to "5" with a reward callback and a close callback; the
// service shows it through the mediation platform and passes the platform's notices on. The reward
// itself is granted by the screen (RewardVideoButton holds the screens' side).
//
// The service starts 1.0 s of game time after it is created: until then every request is refused.
// It reads the mediation app key and the video network's game id from the build's settings and
// never writes either of them anywhere.
class AdManager : public MonoSingleton<AdManager>, public eng::VideoAdNetworkListener {
public:
    using OnRewardedSuccess = std::function<void()>;
    using OnRewardedClose = std::function<void()>;

    AdManager() = default;
    // A copy starts as a new service: only the display reference is copied.
    AdManager(const AdManager& other);

    // Starts a video of placement `id`. True only when a video really opened: then the music is
    // paused and exactly one close (the close notice, the video network's finished notice, or a
    // show-failed notice after the start) follows, with a reward before it when the video earned
    // one. False when refused: no network, not started yet, an unknown placement, or no video. A
    // request whose placement was found replaces the callbacks of the previous one, even when it
    // is refused.
    bool ShowRewardAd(const std::string& id, OnRewardedSuccess onShowSuccess, OnRewardedClose onRewardedClose);
    // Registers the five placements.
    void SetCache();
    // Stores each record under its id (replacing one with that id) and loads it, in list order.
    void AddCacheRewardAds(const std::vector<RewardAdInfo>& rewardAdInfos);
    // Asks the mediation platform again for a video of this placement. `onloaded` is never used.
    void LoadRewardAd(const RewardAdInfo& rewardAdInfo, const std::function<void()>& onloaded = {});

    // The placements by id; absent until the start-up.
    std::optional<std::map<std::string, RewardAdInfo>> _rewardAdInfos;
    // The placement of the video on screen; emptied by a refused request past the network test.
    std::optional<RewardAdInfo> _currentRewardAdInfo;
    // The pending reward and close targets: wrappers around the callbacks of the last request
    // whose placement was found. Each runs with the placement its notice carries, if any.
    std::function<void(const std::optional<RewardAdInfo>&)> OnRewardedSuccessDelegates;
    std::function<void(const std::optional<RewardAdInfo>&)> OnRewardedCloseDelegates;
    // Every diagnostic line of the run, each after a line break; shown in DebugText when set.
    std::string _debuglog;
    eng::Handle<eng::Text> DebugText;
    // The build's settings; read from the settings file at the start-up unless given before it.
    std::optional<eng::Settings> buildSettings;

    // The video network's notices.
    void OnVideoAdReady(const std::string& placementId) override;
    void OnVideoAdError(const std::string& message) override;
    void OnVideoAdStarted(const std::string& placementId) override;
    void OnVideoAdFinished(const std::string& placementId, eng::VideoAdResult result) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    eng::Routine StartUp();
    void StartNetworks();
    // Step 4 of a request: shows the record's video; true when it opened.
    bool Show(RewardAdInfo& record);
    bool Refuse();
    void Diagnostic(const std::string& line);
    // Runs a pending target; `once` empties it first.
    void RunTarget(std::function<void(const std::optional<RewardAdInfo>&)>& target, bool once);

    std::string m_appKey;
    // Undo the subscriptions to the mediation's notices.
    std::vector<std::function<void(eng::RewardedVideoNotices&)>> m_unsubscribe;
    bool m_listening = false;
    // A video that ShowRewardAd started and whose close has not come yet.
    bool m_videoOnScreen = false;
};
