// sfxgen: writes every sound of the game as a WAV file, from code alone.
//
//   sfxgen <outdir>          writes every clip to <outdir>/<Name>.wav
//   sfxgen <outdir> <Name>   writes only that clip
//   sfxgen --list            prints the clip names, one a line
//
// The clips live in assets/Audio/ and are committed, so the game needs no generation step.
// After changing a recipe, regenerate them from the repository root with
//
//   cmake --build build --target sfxgen && ./build/tools/sfxgen assets/Audio
//
// and commit the changed files. Output is byte-identical on every run and machine (the
// synthesiser uses no libm transcendental functions and no clock), and a test checks that the
// committed files equal a fresh render.
//
// Files are 16-bit PCM mono at 22050 Hz. The clips named by the sound service's types come
// first in the catalogue; then the guns' fire and reload sounds.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "ClipCatalog.h"

namespace {

bool Write(const std::filesystem::path& dir, const sfx::ClipRecipe& recipe) {
    std::vector<uint8_t> bytes = sfx::RenderClip(recipe).Encode();
    std::filesystem::path file = dir / (recipe.name + ".wav");
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "sfxgen: cannot write %s\n", file.string().c_str());
        return false;
    }
    std::printf("%-16s %6.2f s %8zu bytes\n", recipe.name.c_str(),
                static_cast<double>(bytes.size() - 44) / 2 / sfx::SampleRate, bytes.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const sfx::ClipRecipe& r : sfx::Catalog()) std::puts(r.name.c_str());
        return 0;
    }
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: sfxgen <outdir> [Name] | sfxgen --list\n");
        return 2;
    }
    std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "sfxgen: cannot create %s: %s\n", dir.string().c_str(), ec.message().c_str());
        return 1;
    }
    if (argc == 3) {
        const sfx::ClipRecipe* recipe = sfx::FindClip(argv[2]);
        if (!recipe) {
            std::fprintf(stderr, "sfxgen: no clip named %s (sfxgen --list shows them)\n", argv[2]);
            return 2;
        }
        return Write(dir, *recipe) ? 0 : 1;
    }
    for (const sfx::ClipRecipe& r : sfx::Catalog())
        if (!Write(dir, r)) return 1;
    return 0;
}
