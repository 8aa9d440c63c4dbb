// contentgen: writes the game's templates and levels from the tables and the art's manifest.
//
//   contentgen <assets dir>
//
// It makes the character rigs ("Prefabs/Hero/Shooter<name>", "Enemy<name>", "Hostage1".."3") with
// their sprite libraries, animator controllers and clips ("Anim/..."), the guns ("Prefabs/Gun/..."),
// bullets, bullet hit trigger and effects, the terrain materials of every chapter tile
// ("TilemapMaterial/..."), the level base ("Prefabs/Level/LevelBase") and the level scenes
// ("Scenes/1.json" ...). The output is committed, so the game needs no generation step; after
// changing a template or a level, regenerate from the repository root with
//
//   cmake --build build --target contentgen && ./build/tools/contentgen assets
//
// and commit the changed files (tests/tools/ContentgenTest.cpp fails when they differ). Output is
// the same bytes on every run. Prove the levels winnable with tools/levelcheck.

#include <cstdio>
#include <exception>
#include <string>

#include "ContentCatalog.h"

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]).starts_with("--")) {
        std::fprintf(stderr, "usage: contentgen <assets dir>\n");
        return 2;
    }
    try {
        content::ContentCatalog catalog(content::ContentInputs::Load(argv[1]));
        std::string error = content::WriteFiles(argv[1], catalog.Files());
        if (!error.empty()) {
            std::fprintf(stderr, "contentgen: %s\n", error.c_str());
            return 1;
        }
        std::printf("contentgen: %zu files\n", catalog.Files().size());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "contentgen: %s\n", e.what());
        return 1;
    }
}
