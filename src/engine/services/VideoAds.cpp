#include "engine/services/VideoAds.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng {

VideoAds::VideoAds(Engine& engine)
    : m_overlay(engine, m_settings), m_mediation(engine.Queue(), m_overlay, m_settings),
      m_network(engine.Queue(), m_overlay, m_settings) {}

VideoAds& VideoAds::Get() {
    Engine& engine = Engine::Current();
    if (auto* v = engine.GetSystem<VideoAds>()) return *v;
    return engine.AddSystem<VideoAds>(engine);
}

bool VideoAds::IsModalActive() {
    if (!Engine::HasCurrent()) return false;
    const auto* v = Engine::Current().GetSystem<VideoAds>();
    return v && v->m_overlay.IsModalActive();
}

void VideoAds::SetSettings(const VideoAdSettings& settings) {
    // Availability is sampled before the assignment, since afterwards the old answers are gone and
    // neither service could tell what changed. The overlay holds a reference to m_settings, so it
    // is overwritten in place.
    const bool mediationAvailable = m_mediation.IsRewardedVideoAvailable();
    const bool networkReady = m_network.IsReady();
    m_settings = settings;
    m_mediation.SettingsChanged(mediationAvailable);
    m_network.SettingsChanged(networkReady);
}

void VideoAds::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input) m_overlay.Tick(Time::unscaledDeltaTime());
    else if (phase == FramePhase::Draw) m_overlay.Draw();
}

} // namespace eng
