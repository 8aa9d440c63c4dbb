#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/services/RewardedVideoNotices.h"
#include "engine/services/VideoAdSettings.h"
#include "engine/services/VideoOverlay.h"

namespace eng {

/// The advertisement mediation platform's stand-in: rewarded videos by placement name, shown in the
/// modal `VideoOverlay`, with the notices of `RewardedVideoNotices`. Whether a video is available,
/// refused or fails is read from `VideoAdSettings`. The app key is checked for presence and never
/// kept or logged. Main thread only; owned by `VideoAds`.
class RewardedVideoMediation {
public:
    RewardedVideoMediation(MainThreadQueue& queue, VideoOverlay& overlay, const VideoAdSettings& settings);

    /// The current engine's mediation (see VideoAds::Get).
    static RewardedVideoMediation& Get();

    /// The platform's integration check; on the desktop there is nothing to miss, it writes one line.
    void ValidateIntegration();
    bool IntegrationValidated() const { return m_integrationValidated; }
    /// Starts the platform. An empty key is refused with a diagnostic line (the key itself is never
    /// written anywhere).
    void Start(const std::string& appKey);
    /// Starts the platform (when not yet started) and loads the placements named by `adUnits`; only
    /// placements loaded this way can be shown.
    void Start(const std::string& appKey, const std::vector<std::string>& adUnits);
    bool IsStarted() const { return m_started; }
    const std::set<std::string>& Placements() const { return m_placements; }

    /// Records a metadata value (the privacy flags); the last value of a key wins.
    void SetMetadata(const std::string& key, const std::string& value);
    std::optional<std::string> Metadata(const std::string& key) const;

    /// Started and the settings report a video.
    bool IsRewardedVideoAvailable() const;
    /// As above, for a placement that has been loaded.
    bool IsAvailable(const std::string& placementName) const;
    /// Opens the video of `placementName`, or sends show failed when it cannot (not started, no video,
    /// unknown placement, refused, another video showing); nothing opens then and the focus stays.
    void ShowRewardedVideo(const std::string& placementName);
    /// The name sent as the network of a shown video.
    const std::string& PlatformName() const { return m_settings.platformName; }

    RewardedVideoNotices& Notices() { return m_notices; }

    /// VideoAds tells it the settings changed; `wasAvailable` is the availability before the change.
    void SettingsChanged(bool wasAvailable);

private:
    template <class... A> void Post(ServiceSignal<A...>& notice, std::type_identity_t<A>... args) {
        m_queue.Post([&notice, ... args = std::move(args)] { notice.Emit(args...); });
    }
    void Fail(VideoShowError code, std::string description);
    VideoPlacement PlacementInfo(const std::string& placementName) const;

    MainThreadQueue& m_queue;
    VideoOverlay& m_overlay;
    const VideoAdSettings& m_settings;
    RewardedVideoNotices m_notices;
    std::set<std::string> m_placements;
    std::map<std::string, std::string> m_metadata;
    bool m_started = false;
    bool m_integrationValidated = false;
};

} // namespace eng
