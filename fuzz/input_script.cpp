// The input-script parser, and the script played into the engine's input as a headless run plays
// it. A script without errors keeps the promises its format makes: events in frame order, fingers
// 0 to 9 that are down to move or lift and up to touch, points on the screen; played to the end,
// the fingers it leaves down are the fingers the input holds down.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptPlayer.h"

namespace {

bool OnScreen(const eng::ScriptCoord& c) {
    return std::isfinite(c.value) && c.value >= 0 && (!c.fraction || c.value <= 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<eng::ScriptError> errors;
    const eng::InputScript script = eng::InputScript::Parse(text, errors);
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    for (const eng::ScriptError& e : errors)
        if (e.line < 1 || e.line > lines || e.message.empty())
            fuzz::Fail("an error names a line of the script");
    if (!errors.empty()) return 0;

    std::array<bool, eng::Input::kMaxFingers> down{};
    int64_t lastFrame = 0;
    int lastLine = 0;
    for (const eng::ScriptEvent& ev : script.Events()) {
        if (ev.frame < lastFrame || ev.line <= lastLine) fuzz::Fail("events keep frame and file order");
        lastFrame = ev.frame;
        lastLine = ev.line;
        if (ev.kind == eng::ScriptEvent::Kind::Key) continue;
        if (ev.finger < 0 || ev.finger >= eng::Input::kMaxFingers) fuzz::Fail("fingers are 0 to 9");
        if (ev.hasPoint && (!OnScreen(ev.x) || !OnScreen(ev.y))) fuzz::Fail("points are on the screen");
        const bool isDown = ev.kind == eng::ScriptEvent::Kind::Down;
        if (isDown == down[ev.finger])
            fuzz::Fail("a finger touches only when up, and moves or lifts only when down");
        if (ev.kind != eng::ScriptEvent::Kind::Move) down[ev.finger] = isDown;
    }

    // Only the frames with events, and afterwards one frame per event: a finger changes contact at
    // most once a frame, so that is enough for every held-back change to land.
    eng::Engine engine;
    eng::Input& input = eng::Input::Get();
    input.SetScreenSize({720, 1280});
    eng::ScriptPlayer player(script);
    for (const eng::ScriptEvent& ev : script.Events()) {
        player.OnFrame(ev.frame);
        engine.Frame(1.0f / 60.0f);
    }
    for (std::size_t i = 0; i <= script.Events().size(); ++i)
        engine.Frame(1.0f / 60.0f);
    if (!player.Finished()) fuzz::Fail("every event was fed");
    int held = 0;
    for (bool d : down)
        held += d;
    if (input.FingerCount() != held) fuzz::Fail("the fingers left down are the fingers the input holds");
    return 0;
}
