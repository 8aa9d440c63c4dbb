#include "engine/app/Application.h"

#include <SDL.h>

#include <chrono>
#include <iostream>
#include <random>

#include "engine/anim/AnimationSystem.h"
#include "engine/app/EngineTypes.h"
#include "engine/app/QuitSignals.h"
#include "engine/app/ScreenLayers.h"
#include "engine/app/UiInputBridge.h"
#include "engine/app/VideoOverlayBridge.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/input/SdlInputTranslator.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/services/DesktopUrlOpener.h"
#include "engine/services/VideoAds.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {
std::string g_sceneOverride;
bool g_headless = false;
Renderer* g_renderer = nullptr;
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
Renderer* Application::CurrentRenderer() { return g_renderer; }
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
    if (std::string problem = cmd.Problem(); !problem.empty()) {
        std::cerr << "ricochet: " << problem << "\n";
        return 2;
    }
    QuitSignals quitSignals;  // before SDL starts
    g_headless = cmd.headless;
    if (!cmd.assets.empty()) Resources::SetRoot(cmd.assets);
    Paths::SetPersistentDataPath(cmd.dataDir.empty() ? DefaultDataDir() : cmd.dataDir);
    Random::Seed(cmd.seed ? *cmd.seed : std::random_device{}());
    RegisterEngineTypes();
    if (game.registerTypes) game.registerTypes();
    if (game.check) {
        std::string problem = game.check();
        if (!problem.empty()) {
            std::cerr << "ricochet: " << problem << "\n";
            return 2;
        }
    }

    // The renderer outlives the engine, so nothing the scenes drew with is left pointing at it.
    std::unique_ptr<Renderer> renderer;
    try {
        renderer = cmd.headless ? Renderer::Headless() : Renderer::Windowed("Ricochet");
    } catch (const std::exception& e) {
        std::cerr << "ricochet: no display: " << e.what() << "\n";
        return 1;
    }
    g_renderer = renderer.get();
    struct RendererReset {
        ~RendererReset() { g_renderer = nullptr; }
    } rendererReset;
    // A player at a desktop window may open the store page; a headless run never starts a browser.
    struct OpenerReset {
        bool installed = false;
        std::unique_ptr<UrlOpener> previous;
        ~OpenerReset() {
            if (installed) UrlOpener::SetCurrent(std::move(previous));
        }
    } openerReset;
    if (!cmd.headless) {
        openerReset.previous = UrlOpener::SetCurrent(DesktopUrlOpener::System());
        openerReset.installed = true;
    }
    // The sound output outlives the engine too: sources stop on it as their scenes unload. A
    // headless run times its silent output by the engine's frames, so runs repeat exactly.
    if (cmd.headless)
        AudioSystem::Install(AudioSystem::EngineTimedSilent(Resources::Root()));
    else
        AudioSystem::Install(MixerAudioBackend::OpenOrSilent(Resources::Root()));
    struct AudioReset {
        ~AudioReset() { AudioSystem::Install(nullptr); }
    } audioReset;
    // Text for the screens: made with the renderer, gone before it, outliving the engine's drawing.
    TextRenderer screenText(*renderer);
    Engine engine;
    // The render system first, before any scene loads, so cameras fit the real screen's shape.
    RenderSystem& render = engine.AddSystem<RenderSystem>(*renderer);
    InstallScreenLayers(render, screenText);
    // Ahead of Input in the frame, so a video that just opened takes this frame's pointer events.
    engine.AddSystem<VideoOverlayBridge>();
    Input& input = Input::Get();
    input.SetScreenSize(renderer->Size());
    engine.AddSystem<UiInputBridge>();
    // Every other module now, before any scene, so that none is first made in the middle of a frame.
    UiSystem::Get();
    PhysicsSystem::Get();
    RoutineScheduler::Get();
    AnimationSystem::Get();
    TweenManager::Get();
    VideoAds::Get().Overlay().SetScreenSize(renderer->Width(), renderer->Height());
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

    SdlInputTranslator translator(input);
    std::unique_ptr<ScriptPlayer> script;
    if (!cmd.script.empty()) {
        InputScript parsed;
        std::string scriptError;
        if (!InputScript::Load(cmd.script, parsed, scriptError)) {
            std::cerr << "ricochet: " << scriptError << "\n";
            return 2;
        }
        script = std::make_unique<ScriptPlayer>(std::move(parsed));
    }

    int64_t frame = 0;
    auto last = std::chrono::steady_clock::now();
    while (!engine.QuitRequested() && (!cmd.frames || frame < *cmd.frames)) {
        if (QuitSignals::Raised()) {
            engine.RequestQuit();
            break;
        }
        float dt = kHeadlessFrame;
        if (!cmd.headless) {
            SDL_Event ev;
            while (SDL_PollEvent(&ev)) {
                if (ev.type == SDL_QUIT) engine.RequestQuit();
                if (ev.type == SDL_WINDOWEVENT) {
                    switch (ev.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetFocus(true); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: engine.SetFocus(false); break;
                    case SDL_WINDOWEVENT_MINIMIZED: engine.SetPaused(true); break;
                    case SDL_WINDOWEVENT_RESTORED: engine.SetPaused(false); break;
                    default: break;
                    }
                }
                translator.HandleSdlEvent(ev);
            }
            auto now = std::chrono::steady_clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        if (script) script->OnFrame(frame);
        // A headless run of known length draws its last frame only, the one a screenshot keeps.
        if (cmd.headless && cmd.frames) render.SetFrameDrawing(frame + 1 == *cmd.frames);
        engine.Frame(dt);
        // F11 from the keyboard or a script; a headless renderer has no window to change.
        if (input.GetKeyDown(KeyCode::F11)) renderer->SetFullscreen(!renderer->IsFullscreen());
        ++frame;
        if (!cmd.headless) {
            // Keep the desktop build near its frame rate without spinning a core.
            auto spent = std::chrono::steady_clock::now() - last;
            int fps = Time::targetFrameRate();
            auto budget = std::chrono::microseconds(fps > 0 ? 1000000 / fps : 0);
            if (spent < budget) SDL_Delay(static_cast<Uint32>(std::chrono::duration_cast<std::chrono::milliseconds>(budget - spent).count()));
        }
    }
    engine.Quit();
    int code = 0;
    if (!cmd.screenshot.empty() && !renderer->SaveScreenshot(cmd.screenshot)) {
        std::cerr << "ricochet: could not write " << cmd.screenshot << ": " << renderer->LastError() << "\n";
        code = 1;
    }

    g_sceneOverride.clear();
    engine.Scenes().UnloadAll();
    return code;
}

} // namespace eng
