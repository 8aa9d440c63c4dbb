#pragma once
#include <functional>
#include <string>

#include "engine/app/CommandLine.h"

namespace eng {

class Engine;
class Renderer;

/// The desktop or headless run of the game: command line, set-up, the frame loop and shut-down.
class Application {
public:
    struct Game {
        /// Registers the game's component types (before any scene loads).
        std::function<void()> registerTypes;
        /// Checks the game's content once its types are registered; a message means start-up stops
        /// there (exit code 2) with that message.
        std::function<std::string()> check;
        /// Called once the engine exists, before the first scene.
        std::function<void(Engine&)> start;
        /// The start-up scene; --scene NAME replaces what it would choose.
        std::string firstScene = "Load";
    };

    /// Returns the process exit code: 0 on a normal end, 2 on a bad command line or unknown scene.
    static int Run(int argc, char** argv, const Game& game);
    static int Run(const CommandLine& cmd, const Game& game);

    /// The scene asked for with --scene, for a start-up loader to load in place of its own choice;
    /// empty when none.
    static const std::string& SceneOverride();
    /// True in a headless run (no window, no audio device, fixed frame time).
    static bool Headless();
    /// The running app's renderer (the window, or the headless target); null outside a run.
    static Renderer* CurrentRenderer();
};

} // namespace eng
