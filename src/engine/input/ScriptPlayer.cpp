/*
 * Feeds the script events that are due into Input and advances m_next past them, so each goes in
 * once, and a skipped frame number only makes its events late.
 */
#include "engine/input/ScriptPlayer.h"

#include "engine/core/Log.h"

namespace eng {

void ScriptPlayer::OnFrame(int64_t frameIndex) {
    const auto& events = m_script.Events();
    if (Finished() || events[m_next].frame > frameIndex) return;
    Input& input = Input::Get();
    const Vec2 screen = input.ScreenSize();
    for (; m_next < events.size() && events[m_next].frame <= frameIndex; ++m_next) {
        const ScriptEvent& ev = events[m_next];
        if (ev.kind == ScriptEvent::Kind::Key) {
            input.FeedKey(ev.key);
            continue;
        }
        if ((ev.x.fraction || ev.y.fraction) && (screen.x <= 0 || screen.y <= 0))
            Log::ErrorOnce("input-script-no-screen", "input script line ", ev.line,
                           ": a percentage needs the screen size, which is not set");
        // Writing through the reference remembers the point. On a 1000 by 2000 screen, "down 50%
        // 50%" stores (500, 1000), and a later bare "up" feeds that same position.
        Vec2& at = m_last[ev.finger];
        if (ev.hasPoint) at = {ev.x.Resolve(screen.x), ev.y.Resolve(screen.y)};
        PointerPhase phase = ev.kind == ScriptEvent::Kind::Down   ? PointerPhase::Down
                             : ev.kind == ScriptEvent::Kind::Move ? PointerPhase::Move
                                                                  : PointerPhase::Up;
        input.Feed({phase, ev.finger, at});
    }
}

} // namespace eng
