#pragma once
#include "engine/core/EngineSystem.h"
#include "engine/services/RewardedVideoMediation.h"
#include "engine/services/VideoAdNetwork.h"
#include "engine/services/VideoAdSettings.h"
#include "engine/services/VideoOverlay.h"

namespace eng {

class Engine;

/// The rewarded-video stand-ins of one engine: their settings, the modal overlay, the mediation and
/// the video-ad network. The overlay's countdown advances at the input phase on real time, and its
/// draw hook runs at the draw phase.
class VideoAds : public EngineSystem {
public:
    explicit VideoAds(Engine& engine);
    /// The current engine's, added on first use.
    static VideoAds& Get();
    /// True while a video shows on the current engine (for input routing); never adds the module.
    static bool IsModalActive();

    const VideoAdSettings& Settings() const { return m_settings; }
    /// Replaces the settings; an availability they change is announced (availability changed, ready).
    void SetSettings(const VideoAdSettings& settings);

    VideoOverlay& Overlay() { return m_overlay; }
    RewardedVideoMediation& Mediation() { return m_mediation; }
    VideoAdNetwork& Network() { return m_network; }

    void OnPhase(FramePhase phase) override;

private:
    VideoAdSettings m_settings;
    VideoOverlay m_overlay;
    RewardedVideoMediation m_mediation;
    VideoAdNetwork m_network;
};

} // namespace eng
