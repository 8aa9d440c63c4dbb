#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/services/VideoAdNetworkListener.h"
#include "engine/services/VideoAdSettings.h"
#include "engine/services/VideoOverlay.h"

namespace eng {

/// The video-ad network started directly beside the mediation: initialised with a game id (never
/// kept or logged), one placement, videos in the shared `VideoOverlay`, and notices to its listeners
/// through the main-thread queue. Availability, failures and the countdown follow `VideoAdSettings`.
/// Main thread only; owned by `VideoAds`.
class VideoAdNetwork {
public:
    /// The network's one placement.
    static constexpr const char* DefaultPlacement = "rewardedVideo";

    VideoAdNetwork(MainThreadQueue& queue, VideoOverlay& overlay, const VideoAdSettings& settings);

    /// The current engine's network (see VideoAds::Get).
    static VideoAdNetwork& Get();

    /// Starts the network; ready follows when a video is available. An empty game id gives an error
    /// notice and leaves it uninitialised; a second call changes nothing.
    void Initialize(const std::string& gameId, bool testMode = false);
    bool IsInitialized() const { return m_initialized; }
    bool TestMode() const { return m_testMode; }
    bool IsReady(const std::string& placementId = DefaultPlacement) const;

    /// Listeners are not owned; remove one before it dies. Adding one twice adds it once.
    void AddListener(VideoAdNetworkListener& listener);
    void RemoveListener(VideoAdNetworkListener& listener);

    /// Shows a video: started, then at its close finished with Finished (countdown ran out), Skipped
    /// (closed before) or Failed (failed after it started). When it cannot show: an error, then
    /// finished with Failed.
    void Show(const std::string& placementId = DefaultPlacement);

    /// VideoAds tells it the settings changed; `wasReady` is the readiness before the change.
    void SettingsChanged(bool wasReady);

private:
    void Notify(std::function<void(VideoAdNetworkListener&)> call);
    void Refuse(const std::string& placementId, const std::string& message);

    MainThreadQueue& m_queue;
    VideoOverlay& m_overlay;
    const VideoAdSettings& m_settings;
    std::vector<VideoAdNetworkListener*> m_listeners;
    bool m_initialized = false;
    bool m_testMode = false;
};

} // namespace eng
