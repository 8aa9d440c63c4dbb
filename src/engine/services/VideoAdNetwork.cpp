/*
 * Runs one video placement over the shared overlay and reports to listeners. Initialize must
 * succeed before Show can open a video; the outcome comes back through the overlay's close
 * callback. Every notice goes through Notify, which posts to the main-thread queue, so listeners
 * are not called from inside Show or Initialize.
 */
#include "engine/services/VideoAdNetwork.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/services/VideoAds.h"

namespace eng {

VideoAdNetwork::VideoAdNetwork(MainThreadQueue& queue, VideoOverlay& overlay, const VideoAdSettings& settings)
    : m_queue(queue), m_overlay(overlay), m_settings(settings) {}

VideoAdNetwork& VideoAdNetwork::Get() { return VideoAds::Get().Network(); }

void VideoAdNetwork::Notify(std::function<void(VideoAdNetworkListener&)> call) {
    // Listeners are read when the notice is delivered: one removed meanwhile hears nothing.
    m_queue.Post([this, call = std::move(call)] {
        // A handler may add or remove listeners, which would invalidate iteration over the live
        // list. The copy is walked instead, and each entry is looked up again so that one removed
        // by an earlier handler is skipped.
        const std::vector<VideoAdNetworkListener*> snapshot = m_listeners;
        for (VideoAdNetworkListener* l : snapshot)
            if (std::find(m_listeners.begin(), m_listeners.end(), l) != m_listeners.end()) call(*l);
    });
}

void VideoAdNetwork::Initialize(const std::string& gameId, bool testMode) {
    if (m_initialized) return;
    // The network stays uninitialised here, so a later call with a game id can still succeed.
    if (gameId.empty()) {
        Log::Warn("video network: initialize refused: no game id");
        Notify([](VideoAdNetworkListener& l) { l.OnVideoAdError("initialize failed: no game id"); });
        return;
    }
    m_initialized = true;
    m_testMode = testMode;
    Log::Info("video network: initialized", testMode ? " in test mode" : "");
    // With no video available yet, the ready notice is left to SettingsChanged.
    if (IsReady()) Notify([](VideoAdNetworkListener& l) { l.OnVideoAdReady(DefaultPlacement); });
}

bool VideoAdNetwork::IsReady(const std::string& placementId) const {
    return m_initialized && m_settings.available && placementId == DefaultPlacement;
}

void VideoAdNetwork::AddListener(VideoAdNetworkListener& listener) {
    if (std::find(m_listeners.begin(), m_listeners.end(), &listener) == m_listeners.end())
        m_listeners.push_back(&listener);
}

void VideoAdNetwork::RemoveListener(VideoAdNetworkListener& listener) { std::erase(m_listeners, &listener); }

void VideoAdNetwork::Refuse(const std::string& placementId, const std::string& message) {
    Log::Info("video network: show failed: ", message);
    // Both calls share one notice, so each listener gets its error directly followed by its
    // finish. The strings are captured by value because the notice runs after this method returns.
    Notify([placementId, message](VideoAdNetworkListener& l) {
        l.OnVideoAdError(message);
        l.OnVideoAdFinished(placementId, VideoAdResult::Failed);
    });
}

void VideoAdNetwork::Show(const std::string& placementId) {
    // The first failing check picks the message, so an unknown placement on an uninitialised
    // network reports "not initialized".
    if (!m_initialized) return Refuse(placementId, "not initialized");
    if (placementId != DefaultPlacement) return Refuse(placementId, "unknown placement \"" + placementId + "\"");
    if (!m_settings.available) return Refuse(placementId, "placement not ready");
    if (m_settings.refuse) return Refuse(placementId, "the show was refused");
    if (m_overlay.IsModalActive()) return Refuse(placementId, "a video is already showing");

    VideoOverlay::Client client;
    client.onClose = [this, placementId](VideoOutcome outcome) {
        // Any outcome other than Completed or Skipped counts as Failed.
        const VideoAdResult result = outcome == VideoOutcome::Completed ? VideoAdResult::Finished
                                     : outcome == VideoOutcome::Skipped ? VideoAdResult::Skipped
                                                                        : VideoAdResult::Failed;
        Notify([placementId, result](VideoAdNetworkListener& l) { l.OnVideoAdFinished(placementId, result); });
    };
    m_overlay.Open("Video", placementId, std::move(client));
    Notify([placementId](VideoAdNetworkListener& l) { l.OnVideoAdStarted(placementId); });
}

void VideoAdNetwork::SettingsChanged(bool wasReady) {
    // Only a change from not ready to ready is announced. IsReady also needs initialisation, so
    // changes made before Initialize send nothing.
    if (!wasReady && IsReady()) Notify([](VideoAdNetworkListener& l) { l.OnVideoAdReady(DefaultPlacement); });
}

} // namespace eng
