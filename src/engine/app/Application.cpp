#include "engine/app/Application.h"

#include <SDL.h>

#include <chrono>
#include <iostream>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"

namespace eng {

namespace {
std::string g_sceneOverride;
bool g_headless = false;
constexpr float kHeadlessFrame = 1.0f / 60.0f;

std::string DefaultDataDir() {
    char* pref = SDL_GetPrefPath("Ricochet", "Ricochet");
    if (!pref) return ".";
    std::string dir = pref;
    SDL_free(pref);
    return dir;
}
} // namespace

const std::string& Application::SceneOverride() { return g_sceneOverride; }
bool Application::Headless() { return g_headless; }

int Application::Run(int argc, char** argv, const Game& game) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto cmd = CommandLine::Parse(args, error);
    if (!cmd) {
        std::cerr << "ricochet: " << error << "\n" << CommandLine::Usage();
        return 2;
    }
    if (cmd->help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    return Run(*cmd, game);
}

int Application::Run(const CommandLine& cmd, const Game& game) {
    g_headless = cmd.headless;
    if (!cmd.assets.empty()) Resources::SetRoot(cmd.assets);
    Paths::SetPersistentDataPath(cmd.dataDir.empty() ? DefaultDataDir() : cmd.dataDir);
    Random::Seed(cmd.seed ? *cmd.seed : std::random_device{}());
    if (game.registerTypes) game.registerTypes();

    Engine engine;
    if (game.start) game.start(engine);
    // With a start-up scene, it runs as usual and the override replaces its choice.
    std::string first = game.firstScene;
    bool haveFirst = !first.empty() && engine.Scenes().SceneExists(first);
    if (!cmd.scene.empty()) {
        if (!engine.Scenes().SceneExists(cmd.scene)) {
            std::cerr << "ricochet: unknown scene \"" << cmd.scene << "\"\n";
            return 2;
        }
        if (haveFirst && cmd.scene != first)
            g_sceneOverride = cmd.scene;
        else
            first = cmd.scene;
    } else if (!haveFirst) {
        std::cerr << "ricochet: the start-up scene \"" << first << "\" is missing\n";
        return 2;
    }
    if (!engine.Scenes().LoadSceneNow(first)) {
        std::cerr << "ricochet: scene \"" << first << "\" could not be loaded\n";
        return 2;
    }

    int64_t frame = 0;
    auto last = std::chrono::steady_clock::now();
    while (!engine.QuitRequested() && (!cmd.frames || frame < *cmd.frames)) {
        float dt = kHeadlessFrame;
        if (!cmd.headless) {
            auto now = std::chrono::steady_clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        engine.Frame(dt);
        ++frame;
    }
    engine.Quit();
    g_sceneOverride.clear();
    return 0;
}

} // namespace eng
