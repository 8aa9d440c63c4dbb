/*
 * Turns script text into a list of events in frame order. Load reads the file and hands its text
 * to Parse, which cuts it into lines and words, has ParseCommand check each line by itself, and
 * then checks it against the lines accepted before it. Faults are collected rather than stopping
 * at the first, and Load hands over a script only when there were none.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/input/Input.h"

namespace eng {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the cast.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The returned views point into the caller's text and are valid only as long as it is; ScriptEvent
// keeps none of them.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// from_chars stops at the first character it can't use, so "12x" would pass as 12 without the
// check on the end. It also takes no leading '+'. The output may already be overwritten when this
// returns false.
template <class T> bool ParseWhole(std::string_view s, T& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// Fills `error` and returns false when `word` is not a coordinate.
bool ParseCoord(std::string_view word, ScriptCoord& out, std::string& error) {
    const bool percent = !word.empty() && word.back() == '%';
    std::string_view number = percent ? word.substr(0, word.size() - 1) : word;
    float v = 0;
    // from_chars accepts "inf" and "nan" as floats, so finiteness needs its own test.
    if (!ParseWhole(number, v) || !std::isfinite(v)) {
        error = "'" + std::string(word) + "' is not a coordinate (pixels, or a percentage like 50%)";
        return false;
    }
    if (percent && (v < 0 || v > 100)) {
        error = "'" + std::string(word) + "' is outside 0% to 100%";
        return false;
    }
    // Pixels have no upper limit here because the screen size is not known while parsing.
    if (v < 0) {
        error = "'" + std::string(word) + "' is off the screen (pixels count from 0 at the bottom-left)";
        return false;
    }
    // "50%" becomes 0.5 marked as a fraction, "540" stays 540 in pixels.
    out = {percent ? v / 100.0f : v, percent};
    return true;
}

bool ParseFinger(std::string_view word, int& out, std::string& error) {
    if (!ParseWhole(word, out) || out < 0 || out >= Input::kMaxFingers) {
        error = "finger '" + std::string(word) + "' is not 0 to " + std::to_string(Input::kMaxFingers - 1);
        return false;
    }
    return true;
}

bool ParseKey(std::string_view word, KeyCode& out) {
    const std::string k = Lower(word);
    if (k == "space") out = KeyCode::Space;
    else if (k == "escape") out = KeyCode::Escape;
    else if (k == "f11") out = KeyCode::F11;
    else return false;
    return true;
}

// Parses the words after the frame number; returns an empty string or the fault.
std::string ParseCommand(const std::vector<std::string_view>& w, ScriptEvent& ev) {
    const std::string cmd = Lower(w[1]);
    // The caller must pass at least two words, or this unsigned subtraction wraps around.
    const size_t args = w.size() - 2;
    std::string error;
    if (cmd == "key") {
        if (args != 1) return "key takes one key name (space, escape or f11)";
        ev.kind = ScriptEvent::Kind::Key;
        if (!ParseKey(w[2], ev.key)) return "unknown key '" + std::string(w[2]) + "' (space, escape or f11)";
        return {};
    }
    if (cmd == "down" || cmd == "move") {
        ev.kind = cmd == "down" ? ScriptEvent::Kind::Down : ScriptEvent::Kind::Move;
        if (args != 2 && args != 3) return cmd + " takes <x> <y> [finger]";
    } else if (cmd == "up") {
        ev.kind = ScriptEvent::Kind::Up;
        if (args > 3) return "up takes [<x> <y>] [finger]";
    } else {
        return "unknown command '" + std::string(w[1]) + "' (down, move, up or key)";
    }
    // up's words by count: none, [finger], <x> <y>, <x> <y> [finger].
    const bool point = args >= 2;
    // "up 3" has one argument, so it is a finger and no point; "up 50% 50% 3" has both. In each
    // case the finger is the last word. A single argument to down or move was already refused
    // above.
    const bool finger = args == 3 || (ev.kind == ScriptEvent::Kind::Up && args == 1);
    if (point && (!ParseCoord(w[2], ev.x, error) || !ParseCoord(w[3], ev.y, error))) return error;
    ev.hasPoint = point;
    if (finger && !ParseFinger(w.back(), ev.finger, error)) return error;
    return {};
}

} // namespace

InputScript InputScript::Parse(std::string_view text, std::vector<ScriptError>& errors) {
    InputScript script;
    // Contact state and lastFrame follow accepted lines only, since each fault skips the updates
    // at the end of the loop. After a rejected down, the finger's later move and up are therefore
    // reported as well.
    std::array<bool, Input::kMaxFingers> down{};
    int64_t lastFrame = 0;
    int lineNo = 0;
    size_t pos = 0;
    // The comparison includes the end so that a last line without a newline, or an empty text,
    // still gets its pass. Setting pos one past the end then stops the loop.
    while (pos <= text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) eol = text.size();
        std::string_view line = text.substr(pos, eol - pos);
        pos = eol + 1;
        ++lineNo;
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const auto w = Words(line);
        if (w.empty()) continue;
        auto fail = [&](std::string message) { errors.push_back({lineNo, std::move(message)}); };

        ScriptEvent ev;
        ev.line = lineNo;
        if (!ParseWhole(w[0], ev.frame) || ev.frame < 0) {
            fail("'" + std::string(w[0]) + "' is not a frame number (0 or more)");
            continue;
        }
        if (w.size() < 2) {
            fail("a command (down, move, up or key) must follow the frame");
            continue;
        }
        // Must come before the contact checks below: it guarantees that ev.finger is a valid index
        // into down.
        if (std::string e = ParseCommand(w, ev); !e.empty()) {
            fail(e);
            continue;
        }
        // Equal frames pass, so several lines may share one frame and keep their file order.
        if (ev.frame < lastFrame) {
            fail("frame " + std::to_string(ev.frame) + " comes after frame " + std::to_string(lastFrame) +
                 "; lines go in frame order");
            continue;
        }
        const std::string finger = "finger " + std::to_string(ev.finger);
        if (ev.kind == ScriptEvent::Kind::Down && down[ev.finger]) {
            fail(finger + " is already down");
            continue;
        }
        if ((ev.kind == ScriptEvent::Kind::Move || ev.kind == ScriptEvent::Kind::Up) && !down[ev.finger]) {
            fail(finger + " is not down");
            continue;
        }
        if (ev.kind == ScriptEvent::Kind::Down) down[ev.finger] = true;
        if (ev.kind == ScriptEvent::Kind::Up) down[ev.finger] = false;
        lastFrame = ev.frame;
        script.m_events.push_back(ev);
    }
    return script;
}

bool InputScript::Load(const std::string& path, InputScript& out, std::string& error) {
    // Binary mode leaves the '\r' of Windows line endings in the text; Words treats it as white
    // space.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<ScriptError> errors;
    InputScript script = Parse(text.str(), errors);
    if (!errors.empty()) {
        std::ostringstream msg;
        for (size_t i = 0; i < errors.size(); ++i)
            msg << (i ? "\n" : "") << path << ":" << errors[i].line << ": " << errors[i].message;
        error = msg.str();
        return false;
    }
    // Reached only without faults, so a failed load leaves the caller's script as it was.
    out = std::move(script);
    return true;
}

} // namespace eng
