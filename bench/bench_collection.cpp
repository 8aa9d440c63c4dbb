// The menu's gun list as the game shows it: the shipped "Main" loaded from its file (the menu's
// load time, scene file to first frame: the first load, then loads with the files held), then the gun list opened and scrolled from its first row
// to its last and back, a few canvas units a frame, so its twelve cells are moved to the entries
// coming into view and filled again. BM_GunListScrollFrame times those frames (Arg 1 with the
// drawing, Arg 0 game work alone); BM_GunListStillFrame the same list standing still, so the
// "ratio:" line printed at the end is what the recycling adds to a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "engine/app/EngineTypes.h"
#include "engine/app/ScreenLayers.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/Live.h"
#include "game/foundation/PanelManager.h"
#include "game/foundation/RecyclingScrollRectItem.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/SaveManagerCom.h"
#include "game/foundation/SaveStore.h"
#include "game/foundation/services/FBLogManager.h"
#include "game/level/GameTypes.h"
#include "game/menu/GunPanel.h"
#include "game/menu/MenuTypes.h"
#include "HeadlessGame.h"

namespace {

constexpr float Frame = 1.0f / 60;
// Canvas units a frame: the whole list in about a second and a half each way.
constexpr float ScrollStep = 20;

std::map<std::string, double> g_ms;

// A headless game with the start-up scene's services, on a scratch data folder.
struct MenuGame {
    std::unique_ptr<eng::Renderer> renderer;
    std::unique_ptr<eng::TextRenderer> text;
    std::unique_ptr<eng::Engine> engine;
    eng::RenderSystem* render = nullptr;

    MenuGame() {
        benchgame::PrepareHeadlessGame();
        eng::Log::SetDiagnosticsEnabled(false);
        renderer = eng::Renderer::Headless();
        text = std::make_unique<eng::TextRenderer>(*renderer);
        engine = std::make_unique<eng::Engine>();
        render = &engine->AddSystem<eng::RenderSystem>(*renderer);
        eng::InstallScreenLayers(*render, *text);
        render->SetFrameDrawing(false);
        engine->Scenes().RegisterBuilder("BenchStart", [](eng::Scene&) {
            eng::CreateObject("FBLogManager")->AddComponent<FBLogManager>();
            eng::GameObject* shared = eng::CreateObject("GameManager2");
            shared->AddComponent<SaveManagerCom>();
            shared->AddComponent<GameManager2>();
            eng::CreateObject("PanelManager")->AddComponent<PanelManager>();
        });
        engine->Scenes().LoadSceneNow("BenchStart");
        engine->Frame(Frame);  // the services start and stay for the run
        SaveDataCom& record = SaveDataCom::Instance();
        record.FirstGame = true;
        record.CurrentLevel = record.LevelToShow = 12;
        record.SignLoginRewardDay = 4;  // no login offer over the menu
        record.UnLockGunIdList = std::vector<int>{1, 4, 13};
    }
    ~MenuGame() { engine->Scenes().UnloadAll(); }

    bool LoadMenu() { return engine->Scenes().LoadSceneNow("Main"); }

    // The gun list opened and popped in; its grid.
    RecyclingScrollRectItem* OpenGunList() {
        PanelManager::Instance()->PushPanel(ComPanelType::GunPanel);
        for (int i = 0; i < 30; ++i) engine->Frame(Frame);
        auto* list = dynamic_cast<GunPanel*>(PanelManager::Instance()->GetPanelPeek());
        return list ? Live(list->recyclingScrollRectItem) : nullptr;
    }
};

void BM_MenuLoad(benchmark::State& state) {
    MenuGame game;
    // The first load reads and parses the scene and template files; later loads find them held.
    const auto start = std::chrono::steady_clock::now();
    if (!game.LoadMenu()) {
        state.SkipWithError("Main did not load");
        return;
    }
    game.engine->Frame(Frame);
    state.counters["first_load_ms"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() * 1e3;
    for (auto _ : state) {
        if (!game.LoadMenu()) {
            state.SkipWithError("Main did not load");
            return;
        }
        game.engine->Frame(Frame);
    }
}
BENCHMARK(BM_MenuLoad)->Unit(benchmark::kMillisecond);

// One frame of the gun list; with `scroll`, the content moved by one step toward the current end.
void ListFrames(benchmark::State& state, bool scroll, const char* name) {
    const bool draw = state.range(0) == 1;
    MenuGame game;
    if (!game.LoadMenu()) {
        state.SkipWithError("Main did not load");
        return;
    }
    for (int i = 0; i < 10; ++i) game.engine->Frame(Frame);
    RecyclingScrollRectItem* grid = game.OpenGunList();
    eng::RectTransform* content = grid ? Live(grid->rectContent) : nullptr;
    if (!content) {
        state.SkipWithError("no gun list");
        return;
    }
    const float end = content->sizeDelta().y - grid->scrollHeigh;
    float y = 0, direction = 1;
    long recycled = 0;
    double spent = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (scroll) {
            y += direction * ScrollStep;
            if (y >= end || y <= 0) direction = -direction;
            content->SetAnchoredPosition({0, y});
        }
        const int first = grid->m_startIndex;
        game.engine->Frame(Frame);
        if (draw) game.render->DrawFrame();
        if (grid->m_startIndex != first) ++recycled;
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(s);
        spent += s;
    }
    state.counters["recycles"] = static_cast<double>(recycled);
    g_ms[std::string(name) + (draw ? "_drawn" : "")] = spent * 1e3 / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}

void BM_GunListScrollFrame(benchmark::State& state) { ListFrames(state, true, "scroll"); }
void BM_GunListStillFrame(benchmark::State& state) { ListFrames(state, false, "still"); }
// Drawn frames are slow: a fixed count that scrolls the whole list down and up twice.
constexpr int DrawnFrames = 300;
BENCHMARK(BM_GunListScrollFrame)->Arg(0)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GunListScrollFrame)->Arg(1)->Iterations(DrawnFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GunListStillFrame)->Arg(0)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GunListStillFrame)->Arg(1)->Iterations(DrawnFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const char* suffix : {"", "_drawn"}) {
        const auto scroll = g_ms.find(std::string("scroll") + suffix), still = g_ms.find(std::string("still") + suffix);
        if (scroll != g_ms.end() && still != g_ms.end() && still->second > 0)
            std::printf("ratio: gun list frame scrolling / standing still%s = %.2f (%.3f ms / %.3f ms)\n",
                        *suffix ? " (drawn)" : "", scroll->second / still->second, scroll->second, still->second);
    }
    return 0;
}
