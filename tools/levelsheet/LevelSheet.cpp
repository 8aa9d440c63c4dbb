/*
 * Renders levels to PNG files and tiles them into one labelled sheet. MakeSheet forks one child
 * process per level, up to the job limit at once, and each child plays through RenderLevel: it
 * writes a save for that level, then runs the game headless until FirstFrameOf asks it to quit.
 * Parent and children share only a temporary folder, where each child leaves its picture and the
 * parent learns of failure from the exit status. Once all children have ended well, TilePictures
 * scales the pictures into a grid. Both sheet functions return an error text, empty on success.
 */
#include "LevelSheet.h"

#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/core/SystemClock.h"
#include "engine/render/Font.h"
#include "game/foundation/SaveCodec.h"
#include "game/foundation/SaveDataCom.h"
#include "game/level/GameTypes.h"
#include "game/menu/MenuTypes.h"

namespace levelsheet {
namespace {

namespace fs = std::filesystem;

// Ends the run once the level scene has been drawn as play starts: its first frame after the start
// callbacks, which dress it for the chapter; the app then keeps that frame as its screenshot.
class FirstFrameOf : public eng::EngineSystem {
public:
    FirstFrameOf(eng::Engine& engine, std::string scene) : m_engine(engine), m_scene(std::move(scene)) {}
    void OnSceneLoaded(eng::Scene& scene) override {
        // Counting starts over at each load of the wanted scene; loads of other scenes leave the
        // count alone.
        if (scene.name() == m_scene) m_drawn = 0;
    }
    void OnPhase(eng::FramePhase phase) override {
        // Start-up goes through its loading screen first; a level that never comes still ends.
        if (phase != eng::FramePhase::Draw) return;
        // Quits at the second Draw phase after the load: m_drawn goes 0, 1, 2. The fallback quits
        // once more than 1800 Draw phases have passed without that, so a child cannot keep
        // MakeSheet waiting on a scene that never loads.
        if ((m_drawn >= 0 && ++m_drawn == 2) || ++m_frames > 1800) m_engine.RequestQuit();
    }

private:
    eng::Engine& m_engine;
    std::string m_scene;
    int m_drawn = -1; // frames drawn since the level loaded; -1 before
    int m_frames = 0;
};

// A returning player at `level`, in its chapter, so the level wears that chapter's dress.
void WriteSave(int level, const fs::path& dataDir) {
    SaveDataCom record = SaveDataCom::GetDefaultSaveData();
    record.FirstGame = true;
    record.CurrentLevel = level;
    record.LevelToShow = level;
    // Ten levels to a step, counted from 0: level 10 gives 9 / 10 = 0, level 11 gives 10 / 10 = 1.
    record.BossId = std::max(0, (level - 1) / 10);
    // The stream below does not create folders, so the path has to exist first.
    fs::create_directories(dataDir / "ComData");
    const eng::Settings settings = eng::Settings::Load();
    std::ofstream(dataDir / "ComData" / "ComSave", std::ios::binary)
        << SaveCodec::Encode(record, settings.SaveKey(), eng::SystemClock::Instance());
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Null when SDL cannot create the surface, so callers test the result before use.
Surface Rgba(int w, int h) { return Surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)); }

} // namespace

int RenderLevel(int level, const std::string& assetDir, const std::string& dataDir, const std::string& png) {
    // The save has to be on disk before the game starts from the same dataDir.
    WriteSave(level, dataDir);
    eng::CommandLine cmd;
    cmd.headless = true;
    cmd.seed = 1;
    cmd.assets = assetDir;
    cmd.dataDir = dataDir;
    cmd.scene = std::to_string(level);
    cmd.screenshot = png;
    eng::Application::Game game;
    game.registerTypes = [] {
        RegisterGameTypes();
        RegisterMenuTypes();
    };
    const std::string scene = cmd.scene;
    game.start = [scene](eng::Engine& engine) { engine.AddSystem<FirstFrameOf>(engine, scene); };
    return eng::Application::Run(cmd, game);
}

std::string MakeSheet(const std::vector<int>& levels, const SheetOptions& opt, const std::string& png) {
    std::string pattern = (fs::temp_directory_path() / "levelsheet-XXXXXX").string();
    // mkdtemp fills in the X characters in place, so pattern holds the real folder name
    // afterwards.
    if (!mkdtemp(pattern.data())) return "no temporary folder";
    const fs::path root = pattern;
    std::vector<std::string> pictures, labels;
    for (int level : levels) {
        pictures.push_back((root / (std::to_string(level) + ".png")).string());
        labels.push_back(std::to_string(level));
    }
    std::map<pid_t, std::size_t> running;
    std::string error;
    std::size_t next = 0;
    while (next < levels.size() || !running.empty()) {
        // At least one job, or a limit of 0 would start no child and leave nothing to wait for.
        while (next < levels.size() && static_cast<int>(running.size()) < std::max(1, opt.jobs)) {
            // A child inherits unwritten stdio buffers; flushing first keeps that text from being
            // printed twice.
            std::fflush(nullptr);
            pid_t pid = fork();
            if (pid == 0) {
                // The game's log would bury the sheet's own messages.
                if (std::FILE* quiet = std::freopen("/dev/null", "w", stderr)) (void)quiet;
                // A data folder per level keeps children running side by side from overwriting
                // each other's save.
                const fs::path data = root / ("data" + std::to_string(levels[next]));
                int code = RenderLevel(levels[next], opt.assetDir, data.string(), pictures[next]);
                std::fflush(nullptr);
                // _exit skips the exit handlers and static destructors inherited from the parent,
                // which is why the streams are flushed by hand just before.
                _exit(code);
            }
            if (pid < 0) return "cannot start a process";
            // Maps the child to its index in levels, pictures and labels. next advances only in
            // the parent, after the fork, so the child's own copy still points at its level.
            running[pid] = next++;
        }
        int status = 0;
        pid_t done = waitpid(-1, &status, 0);
        if (done < 0) {
            // A signal can interrupt the wait without any child having ended, so the wait is
            // repeated.
            if (errno == EINTR) continue;
            break;
        }
        auto it = running.find(done);
        if (it == running.end()) continue;
        // A child killed by a signal counts as failed too. The remaining levels still run, and the
        // last failure is the one reported.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            error = "level " + labels[it->second] + " did not render (status " + std::to_string(status) + ")";
        running.erase(it);
    }
    if (error.empty()) error = TilePictures(pictures, labels, opt, png);
    std::error_code ignored;
    fs::remove_all(root, ignored);
    return error;
}

std::string TilePictures(const std::vector<std::string>& pictures, const std::vector<std::string>& labels,
                         const SheetOptions& opt, const std::string& png) {
    if (pictures.empty()) return "no pictures to tile";
    constexpr int Gap = 6;
    const int columns = std::max(1, std::min(opt.columns, static_cast<int>(pictures.size())));
    // Rounds up so a part-filled last row gets its space: 7 pictures in 3 columns give (7 + 2) / 3
    // = 3 rows.
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    // Tiles keep the screen's shape, read off the first picture.
    Surface first(IMG_Load(pictures.front().c_str()));
    if (!first) return pictures.front() + ": " + IMG_GetError();
    // A 1080 by 1920 first picture at tileWidth 180 gives tiles 180 * 1920 / 1080 = 320 high.
    // Later pictures are stretched to this size whatever their own shape.
    const int tileW = opt.tileWidth, tileH = opt.tileWidth * first->h / std::max(1, first->w);
    Surface sheet = Rgba(Gap + columns * (tileW + Gap), Gap + rows * (tileH + Gap));
    if (!sheet) return SDL_GetError();
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 34, 38, 46));
    eng::Font face(eng::GameFontFaces().front().file);
    TTF_Font* font = face.At(std::max(12, tileW / 6), 0);
    TTF_Font* outline = face.At(std::max(12, tileW / 6), 2);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        Surface loaded(IMG_Load(pictures[i].c_str()));
        if (!loaded) return pictures[i] + ": " + IMG_GetError();
        // The stretch below needs source and target in the same pixel format, and a loaded PNG may
        // have another.
        Surface picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        Surface tile = Rgba(tileW, tileH);
        if (!picture || !tile || SDL_SoftStretchLinear(picture.get(), nullptr, tile.get(), nullptr) != 0) return SDL_GetError();
        // Index 4 in 3 columns is column 1, row 1: with 180 by 320 tiles it lands at x = 6 + 186 =
        // 192, y = 6 + 326 = 332.
        SDL_Rect at{Gap + static_cast<int>(i) % columns * (tileW + Gap), Gap + static_cast<int>(i) / columns * (tileH + Gap), tileW, tileH};
        SDL_BlitSurface(tile.get(), nullptr, sheet.get(), &at);
        // Without a font or a label the tile stays on the sheet unnumbered; this is not an error.
        if (!font || !outline || i >= labels.size()) continue;
        // The number low in the tile, over the ground, in white on a dark outline.
        Surface back(TTF_RenderUTF8_Blended(outline, labels[i].c_str(), SDL_Color{20, 20, 28, 255}));
        Surface front(TTF_RenderUTF8_Blended(font, labels[i].c_str(), SDL_Color{255, 255, 255, 255}));
        if (!back || !front) continue;
        SDL_Rect b{at.x + (tileW - back->w) / 2, at.y + tileH - back->h - 4, back->w, back->h};
        // The outlined text is 2 pixels larger on each side, so the white text moves in by 2 to
        // sit centred on it. It is drawn second to stay on top.
        SDL_Rect f{b.x + 2, b.y + 2, front->w, front->h};
        SDL_BlitSurface(back.get(), nullptr, sheet.get(), &b);
        SDL_BlitSurface(front.get(), nullptr, sheet.get(), &f);
    }
    if (IMG_SavePNG(sheet.get(), png.c_str()) != 0) return png + ": " + IMG_GetError();
    return {};
}

} // namespace levelsheet
