#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/services/VideoAdSettings.h"

namespace eng {

class Engine;

/// A rectangle in screen pixels: bottom-left origin, y up.
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

/// How a video on screen ended.
enum class VideoOutcome {
    Completed, ///< closed after its countdown ran out: the reward is earned
    Skipped,   ///< closed before the countdown ran out
    Failed,    ///< failed after it opened (a setting)
};

/// What the render layer draws while a video shows: a full-screen panel with the title, the seconds
/// left and a close button.
struct VideoOverlayView {
    std::string title;
    std::string placement;
    int secondsLeft = 0;       ///< whole seconds until the reward, rounded up
    float progress = 0;        ///< 0..1 of the countdown
    bool rewardEarned = false; ///< the countdown ran out
    ScreenRect screen;
    ScreenRect closeButton;
};

/// The modal video stand-in both video services show: a countdown on real time with a close button.
/// Opening it posts the application's focus loss to the main-thread queue, closing it posts the gain
/// (only when it was the overlay that took the focus), as a phone's video activity does. While it
/// shows it takes all pointer and touch input. One video at a time. Main thread only.
class VideoOverlay {
public:
    /// What the opener hears, called synchronously on the main thread (the openers post their notices).
    struct Client {
        std::function<void()> onCountdownDone;
        std::function<void(VideoOutcome)> onClose;
        std::function<void()> onClicked;
    };
    using DrawHook = std::function<void(const VideoOverlayView&)>;

    VideoOverlay(Engine& engine, const VideoAdSettings& settings);

    /// Shows a video; false (and nothing happens) while another one shows.
    bool Open(std::string title, std::string placement, Client client);
    /// Advances the countdown by `realDt` real seconds and applies the scripted behaviours.
    void Tick(float realDt);

    /// True while a video shows: nothing else may receive pointer or touch input.
    bool IsModalActive() const { return m_active; }
    /// The close button: closes the video, with its reward when the countdown ran out.
    void PressClose();
    /// A tap at a screen pixel while a video shows: on the close button it closes, elsewhere it is a
    /// click on the video. True when the overlay took the tap (always, while it shows).
    bool Press(Vec2 screenPixel);

    /// The screen size in pixels that the close button is placed in (720 x 1280 until told).
    void SetScreenSize(int width, int height);
    ScreenRect CloseButtonRect() const;
    /// What to draw, or nothing when no video shows.
    std::optional<VideoOverlayView> DrawData() const;
    /// Called with the draw data at every draw phase while a video shows.
    void SetDrawHook(DrawHook hook) { m_drawHook = std::move(hook); }
    void Draw() const;

private:
    void Close(VideoOutcome outcome);

    Engine& m_engine;
    const VideoAdSettings& m_settings;
    Client m_client;
    DrawHook m_drawHook;
    std::string m_title, m_placement;
    double m_elapsed = 0;
    bool m_active = false;
    bool m_firstTick = false;
    bool m_earned = false;
    // Set by the posted focus loss when the application had the focus, so the gain answers only it.
    bool m_tookFocus = false;
    int m_width = 720, m_height = 1280;
};

} // namespace eng
