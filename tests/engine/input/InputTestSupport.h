/*
 * Turns pointer and gesture callbacks into short text lines that tests can compare whole.
 * RecordingListener keeps the raw stream in its own list, while all TouchLog components write to
 * one static list, which preserves the order of calls between them. Both format positions through
 * Point.
 */
#pragma once
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerListener.h"

namespace inputtest {

inline std::string Point(eng::Vec2 p) {
    std::ostringstream os;
    // Default stream formatting drops trailing zeros, so 10.0f prints as 10 and expected lines can
    // use plain integers.
    os << "(" << p.x << "," << p.y << ")";
    return os.str();
}

inline const char* PhaseName(eng::PointerPhase p) {
    switch (p) {
    case eng::PointerPhase::Down: return "down";
    case eng::PointerPhase::Move: return "move";
    case eng::PointerPhase::Up: return "up";
    case eng::PointerPhase::Hover: return "hover";
    }
    return "?";
}

/// Records the raw pointer stream as "down 0 (10,20)".
class RecordingListener : public eng::PointerListener {
public:
    std::vector<std::string> log;
    void OnPointerEvent(const eng::PointerEvent& e) override {
        log.push_back(std::string(PhaseName(e.phase)) + " " + std::to_string(e.fingerIndex) + " " + Point(e.position));
    }
};

/// Registers gesture handlers at Awake and records them as "<frame> <label> <what> <finger> (x,y)".
class TouchLog : public eng::Component {
public:
    static std::vector<std::string>& Lines() {
        // Built on first use and kept until the program ends, so the lines survive the components
        // that wrote them.
        static std::vector<std::string> lines;
        return lines;
    }
    std::string label = "t";
    // Set to false to leave the handlers registered when the component dies, so that only the
    // owner passed in Awake can stop them.
    bool deregisterOnDestroy = true;
    bool throwOnHeld = false;

private:
    void Awake() override {
        eng::Input::Get().AddGestureHandlers(
            this, {.onStart = [this](const eng::Gesture& g) { Record("start", g); },
                   .onHeld =
                       [this](const eng::Gesture& g) {
                           // Thrown before Record, so an abandoned call leaves no line.
                           if (throwOnHeld) throw std::runtime_error("aim failed");
                           Record("held", g);
                       },
                   .onUp = [this](const eng::Gesture& g) { Record("up", g); }});
    }
    void OnDestroy() override {
        if (deregisterOnDestroy) eng::Input::Get().RemoveGestureHandlers(*this);
    }
    void Record(const char* what, const eng::Gesture& g) {
        Lines().push_back(std::to_string(eng::Time::frameCount()) + " " + label + " " + what + " " +
                          std::to_string(g.fingerIndex) + " " + Point(g.position));
    }
};

} // namespace inputtest
