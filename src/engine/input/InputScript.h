#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"

namespace eng {

// Input scripts (`--script FILE`): touches and keys by frame, so a headless run can aim and fire as
// a player would.
//
//   # aim from the middle of the screen up to the right, then fire
//   10  down 50% 50%
//   11  move 60% 55%
//   40  move 540 900
//   41  up
//   60  key escape
//
// One event per line; '#' starts a comment; blank lines are ignored; words are case-insensitive.
//   <frame> down <x> <y> [finger]    a finger touches the screen
//   <frame> move <x> <y> [finger]    a finger that is down moves
//   <frame> up [<x> <y>] [finger]    it lifts (where it last was when no point is given)
//   <frame> key <name>               a key press: space, escape (the phone's back) or f11
// <frame>  frames since the run started, the first frame being 0; lines go in frame order (lines of
//          one frame keep file order). A frame's events take effect in that frame's input phase.
// <x> <y>  screen pixels from the bottom-left corner, y up (the game's own screen space), or, with a
//          trailing '%', a percentage of the screen's width (x) or height (y), 0% to 100%. The two
//          kinds may be mixed within a point ("50% 200").
// [finger] 0 to 9, default 0. A finger must be down to move or lift, and up to touch again.
// A finger changes contact at most once per frame: a down and an up in the same frame make a tap
// held for that one frame, lifted in the next.

/// One coordinate of a script point: pixels, or a fraction (0..1) of the screen's extent.
struct ScriptCoord {
    float value = 0;
    bool fraction = false;
    float Resolve(float extent) const { return fraction ? value * extent : value; }
};

/// One line of a script.
struct ScriptEvent {
    enum class Kind { Down, Move, Up, Key };
    int64_t frame = 0;
    int line = 0;
    Kind kind = Kind::Down;
    int finger = 0;
    /// False only for an `up` written without a point.
    bool hasPoint = false;
    ScriptCoord x, y;
    KeyCode key = KeyCode::Space;
};

/// A fault of one line (line 0: the file as a whole).
struct ScriptError {
    int line = 0;
    std::string message;
};

/// A parsed input script: its events in frame order.
class InputScript {
public:
    /// Parses script text. Every faulty line adds an error naming it and is left out; callers use
    /// the script only when `errors` stayed empty.
    static InputScript Parse(std::string_view text, std::vector<ScriptError>& errors);
    /// Reads and parses `path`; on failure returns false and sets `error` to one line per fault,
    /// "FILE:LINE: message".
    static bool Load(const std::string& path, InputScript& out, std::string& error);

    const std::vector<ScriptEvent>& Events() const { return m_events; }
    /// The frame of the last event, or -1 when the script is empty.
    int64_t LastFrame() const { return m_events.empty() ? -1 : m_events.back().frame; }

private:
    std::vector<ScriptEvent> m_events;
};

} // namespace eng
