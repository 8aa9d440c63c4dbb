// The scene and template loader, and what the engine does with what it loaded: one input is a scene
// file followed by any number of template files, each after a line "//@ Prefabs/<name>" (a comment
// to the JSON reader). The scene is loaded as the game loads one, its objects wake, and a few frames
// run, so the physics world gets every body, shape and joint the content asked for.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "FuzzSupport.h"
#include "engine/app/EngineTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"

namespace fs = std::filesystem;

namespace {

fs::path& Root() {
    static fs::path root;
    return root;
}

// The engine's own settings (layers, sorting layers, art) come from the shipped assets; the scene
// and the templates are the input's alone.
void MakeRoot() {
    char dir[] = "/tmp/ricochet-fuzz-scene-XXXXXX";
    if (!::mkdtemp(dir)) fuzz::Fail("a scratch folder for the assets");
    Root() = dir;
    for (const fs::directory_entry& entry : fs::directory_iterator(RICOCHET_ASSET_DIR)) {
        const std::string name = entry.path().filename().string();
        if (name != "Scenes" && name != "Prefabs") fs::create_directory_symlink(entry.path(), Root() / name);
    }
    eng::Resources::SetRoot(Root().string());
    eng::Paths::SetPersistentDataPath((Root() / "data").string());
}

// A piece whose name clashes with a folder of an earlier one ("Prefabs/A" and "Prefabs/A/B") is left out.
void WriteFile(const fs::path& path, std::string_view text) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) return;
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Lays the input out as Scenes/Fuzz.json and its templates; pieces named outside Prefabs/ are left out.
void LayOut(std::string_view input) {
    std::error_code ignored;
    fs::remove_all(Root() / "Scenes", ignored);
    fs::remove_all(Root() / "Prefabs", ignored);
    constexpr std::string_view Marker = "\n//@ ";
    std::string file = "Scenes/Fuzz";
    std::size_t pos = 0;
    while (true) {
        const std::size_t next = input.find(Marker, pos);
        const std::string_view piece = input.substr(pos, next == std::string_view::npos ? next : next - pos);
        if (auto path = eng::Resources::Normalise(file);
            path && (file == "Scenes/Fuzz" || path->starts_with("Prefabs/")))
            WriteFile(Root() / (*path + ".json"), piece);
        if (next == std::string_view::npos) break;
        const std::size_t nameStart = next + Marker.size();
        const std::size_t eol = input.find('\n', nameStart);
        file = std::string(input.substr(nameStart, eol == std::string_view::npos ? eol : eol - nameStart));
        if (eol == std::string_view::npos) break;
        pos = eol + 1;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    MakeRoot();
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(Root(), ignored);
    });
    eng::RegisterEngineTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LayOut(std::string_view(reinterpret_cast<const char*>(data), size));
    {
        eng::Engine engine;
        if (engine.Scenes().LoadSceneNow("Fuzz"))
            for (int frame = 0; frame < 3; ++frame)
                engine.Frame(1.0f / 60.0f);
        engine.Scenes().UnloadAll();
    }
    // The next input's templates are read afresh; and cached templates are objects, which must not
    // outlive the object table at exit.
    eng::Resources::ClearCache();
    return 0;
}
