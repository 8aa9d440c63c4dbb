/*
 * Plays a rewarded-video service on top of a modal overlay and reports what happens through
 * notices. Start has to succeed first, and a placement can be shown only after the Start overload
 * with ad units has loaded it. ShowRewardedVideo then either fails with one code or opens the
 * overlay, whose callbacks become the ended, clicked, rewarded and closed notices. Availability
 * combines the started flag with the settings, so both Start and SettingsChanged can announce it.
 */
#include "engine/services/RewardedVideoMediation.h"

#include "engine/core/Log.h"
#include "engine/services/VideoAds.h"

namespace eng {

RewardedVideoMediation::RewardedVideoMediation(MainThreadQueue& queue, VideoOverlay& overlay,
                                               const VideoAdSettings& settings)
    : m_queue(queue), m_overlay(overlay), m_settings(settings) {}

RewardedVideoMediation& RewardedVideoMediation::Get() { return VideoAds::Get().Mediation(); }

void RewardedVideoMediation::ValidateIntegration() {
    m_integrationValidated = true;
    Log::Info("mediation: integration check passed (desktop stand-in)");
}

void RewardedVideoMediation::Start(const std::string& appKey) {
    if (appKey.empty()) {
        Log::Warn("mediation: start refused: no app key");
        return;
    }
    // A repeated start, even with another key, changes nothing and sends no second availability
    // notice.
    if (m_started) return;
    m_started = true;
    Log::Info("mediation: started");
    if (IsRewardedVideoAvailable()) Post(m_notices.availabilityChanged, true);
}

void RewardedVideoMediation::Start(const std::string& appKey, const std::vector<std::string>& adUnits) {
    Start(appKey);
    // This tests the state, not the call above: once started, a later call can still add
    // placements.
    if (!m_started) return;
    for (const std::string& unit : adUnits)
        if (!unit.empty() && m_placements.insert(unit).second) Log::Info("mediation: loaded placement \"", unit, "\"");
}

void RewardedVideoMediation::SetMetadata(const std::string& key, const std::string& value) {
    m_metadata[key] = value;
    Log::Info("mediation: metadata ", key, " = ", value);
}

std::optional<std::string> RewardedVideoMediation::Metadata(const std::string& key) const {
    auto it = m_metadata.find(key);
    if (it == m_metadata.end()) return std::nullopt;
    return it->second;
}

bool RewardedVideoMediation::IsRewardedVideoAvailable() const { return m_started && m_settings.available; }

bool RewardedVideoMediation::IsAvailable(const std::string& placementName) const {
    return IsRewardedVideoAvailable() && m_placements.contains(placementName);
}

// The name is not checked, so an unknown placement also gets the reward from the settings.
VideoPlacement RewardedVideoMediation::PlacementInfo(const std::string& placementName) const {
    return {placementName, m_settings.rewardName, m_settings.rewardAmount};
}

void RewardedVideoMediation::Fail(VideoShowError code, std::string description) {
    Log::Info("mediation: show failed: ", description);
    Post(m_notices.showFailed, VideoError{code, std::move(description)});
}

void RewardedVideoMediation::ShowRewardedVideo(const std::string& placementName) {
    // The first failing check decides the code: with no video available and an unknown placement,
    // the caller gets NoVideo.
    if (!m_started) return Fail(VideoShowError::NotStarted, "the mediation is not started");
    if (m_overlay.IsModalActive()) return Fail(VideoShowError::AlreadyShowing, "a video is already showing");
    if (!m_settings.available) return Fail(VideoShowError::NoVideo, "no video available");
    if (!m_placements.contains(placementName))
        return Fail(VideoShowError::UnknownPlacement, "unknown placement \"" + placementName + "\"");
    if (m_settings.refuse) return Fail(VideoShowError::Refused, "the show was refused");

    // Captured by value below, so the clicked and rewarded notices carry the reward as it was when
    // the show began.
    const VideoPlacement info = PlacementInfo(placementName);
    VideoOverlay::Client client;
    client.onCountdownDone = [this] { Post(m_notices.ended); };
    client.onClicked = [this, info] { Post(m_notices.clicked, info); };
    client.onClose = [this, info](VideoOutcome outcome) {
        switch (outcome) {
        case VideoOutcome::Completed:
            // Rewarded is posted ahead of closed, so the reward is announced before the end of the
            // show.
            Post(m_notices.rewarded, info);
            Post(m_notices.closed);
            break;
        case VideoOutcome::Skipped: Post(m_notices.closed); break;
        // A failure posts showFailed alone, with neither a reward nor a closed notice.
        case VideoOutcome::Failed: Fail(VideoShowError::FailedAfterStart, "the video failed after it started"); break;
        }
    };
    m_overlay.Open("Rewarded video", placementName, std::move(client));
    Log::Info("mediation: showing \"", placementName, "\"");
    Post(m_notices.opened);
    Post(m_notices.started);
}

// The caller must read the availability before changing the settings and pass it in. Before a
// start both values are false, so no notice is sent.
void RewardedVideoMediation::SettingsChanged(bool wasAvailable) {
    const bool now = IsRewardedVideoAvailable();
    if (now != wasAvailable) Post(m_notices.availabilityChanged, now);
}

} // namespace eng
