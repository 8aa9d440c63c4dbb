/*
 * Runs one modal video as a small state machine: Open arms it, Tick counts real time and marks the
 * reward earned, and Close ends it with an outcome. The opener hears about this through its Client
 * callbacks, called directly, while focus changes go through the engine's queue. Drawing only
 * reads the state, through a snapshot built by DrawData.
 */
#include "engine/services/VideoOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace eng {

namespace {
// Float frame times summed over a countdown fall a hair short of it.
constexpr double CountdownTolerance = 1e-6;
} // namespace

VideoOverlay::VideoOverlay(Engine& engine, const VideoAdSettings& settings) : m_engine(engine), m_settings(settings) {}

bool VideoOverlay::Open(std::string title, std::string placement, Client client) {
    if (m_active) return false;
    m_active = true;
    m_firstTick = true;
    m_earned = false;
    m_elapsed = 0;
    m_title = std::move(title);
    m_placement = std::move(placement);
    m_client = std::move(client);
    m_engine.Queue().Post([this] {
        // Remembers whether there was focus to take, so closing a video opened in an unfocused
        // application does not hand it focus.
        m_tookFocus = m_engine.HasFocus();
        m_engine.SetFocus(false);
    });
    return true;
}

void VideoOverlay::Tick(float realDt) {
    if (!m_active) return;
    if (m_firstTick) {
        // Cleared first so the scripted outcomes are tested once per video; both end it before any
        // time is counted.
        m_firstTick = false;
        if (m_settings.failAfterStart) return Close(VideoOutcome::Failed);
        if (m_settings.closeEarly) return Close(VideoOutcome::Skipped);
    }
    m_elapsed += realDt;
    if (!m_earned && m_elapsed >= m_settings.countdownSeconds - CountdownTolerance) {
        // Set before the callback, so a close from inside it already counts as Completed.
        m_earned = true;
        if (m_client.onCountdownDone) m_client.onCountdownDone();
        if (m_settings.autoClose) Close(VideoOutcome::Completed);
    }
}

void VideoOverlay::PressClose() {
    if (m_active) Close(m_earned ? VideoOutcome::Completed : VideoOutcome::Skipped);
}

bool VideoOverlay::Press(Vec2 screenPixel) {
    if (!m_active) return false;
    if (CloseButtonRect().Contains(screenPixel)) PressClose();
    else if (m_client.onClicked) m_client.onClicked();
    return true;
}

void VideoOverlay::Close(VideoOutcome outcome) {
    m_active = false;
    // The client is moved out and the state reset before onClose runs, so that callback can open
    // the next video without its new client being wiped.
    Client client = std::move(m_client);
    m_client = {};
    // Queued behind the loss, so the gain always follows it even when both wait for the same frame.
    m_engine.Queue().Post([this] {
        if (!m_tookFocus) return;
        m_tookFocus = false;
        m_engine.SetFocus(true);
    });
    if (client.onClose) client.onClose(outcome);
}

void VideoOverlay::SetScreenSize(int width, int height) {
    m_width = std::max(1, width);
    m_height = std::max(1, height);
}

// At 720 x 1280 the size is 72 and the margin 36, which puts the corner at (612, 1172). Small
// screens keep a 32 pixel button.
ScreenRect VideoOverlay::CloseButtonRect() const {
    // A square in the top-right corner, a tenth of the short side, half its size from the edges.
    const float size = std::max(32.0f, 0.1f * static_cast<float>(std::min(m_width, m_height)));
    const float margin = size / 2;
    return {m_width - margin - size, m_height - margin - size, size, size};
}

std::optional<VideoOverlayView> VideoOverlay::DrawData() const {
    if (!m_active) return std::nullopt;
    VideoOverlayView v;
    v.title = m_title;
    v.placement = m_placement;
    const double total = m_settings.countdownSeconds;
    const double left = std::max(0.0, total - m_elapsed);
    v.rewardEarned = m_earned;
    // With 2.7 seconds left this shows 3. The tolerance keeps a remainder such as 2.0000001 at 2
    // instead of rounding up to 3.
    v.secondsLeft = m_earned ? 0 : static_cast<int>(std::ceil(left - CountdownTolerance));
    // The total is tested first because a zero countdown would divide by zero; it shows as full.
    v.progress = m_earned || total <= 0 ? 1.0f : static_cast<float>(std::min(1.0, m_elapsed / total));
    v.screen = {0, 0, static_cast<float>(m_width), static_cast<float>(m_height)};
    v.closeButton = CloseButtonRect();
    return v;
}

void VideoOverlay::Draw() const {
    if (!m_drawHook) return;
    if (auto v = DrawData()) m_drawHook(*v);
}

} // namespace eng
