// levelsheet: one picture of every level's first frame, for a person to look the levels over side by
// side. Each level is rendered headless by the game itself, as its --screenshot would show it, from a
// save at that level in its chapter, and the pictures are tiled ten a row (a chapter a row).
//
//   levelsheet [--assets DIR] [--jobs N] [--columns N] [--tile PIXELS] OUT.png [LEVEL...]
//
// Without levels it takes every shipped level scene ("Scenes/1.json", "2.json", ...), in order.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "LevelSheet.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: levelsheet [--assets DIR] [--jobs N] [--columns N] [--tile PIXELS] OUT.png [LEVEL...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    levelsheet::SheetOptions opt;
    opt.assetDir = RICOCHET_ASSET_DIR;
    std::string out;
    std::vector<int> levels;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto number = [&](int& into) {
            if (i + 1 >= argc || (into = std::atoi(argv[++i])) < 1) return false;
            return true;
        };
        if (a == "--assets") {
            if (i + 1 >= argc) return Usage();
            opt.assetDir = argv[++i];
        } else if (a == "--jobs") {
            if (!number(opt.jobs)) return Usage();
        } else if (a == "--columns") {
            if (!number(opt.columns)) return Usage();
        } else if (a == "--tile") {
            if (!number(opt.tileWidth)) return Usage();
        } else if (!a.empty() && a[0] != '-' && out.empty()) {
            out = a;
        } else if (!a.empty() && a[0] != '-' && std::atoi(a.c_str()) > 0) {
            levels.push_back(std::atoi(a.c_str()));
        } else {
            return Usage();
        }
    }
    if (out.empty()) return Usage();
    if (levels.empty()) {
        // Every level scene shipped, in order, gaps and all while some chapters are still to come.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(opt.assetDir) / "Scenes", ignored)) {
            const std::string stem = entry.path().stem().string();
            if (entry.path().extension() == ".json" && !stem.empty() && stem.find_first_not_of("0123456789") == std::string::npos)
                levels.push_back(std::stoi(stem));
        }
        std::sort(levels.begin(), levels.end());
    }
    if (levels.empty()) {
        std::fprintf(stderr, "levelsheet: no level scenes under %s/Scenes\n", opt.assetDir.c_str());
        return 2;
    }
    if (std::string error = levelsheet::MakeSheet(levels, opt, out); !error.empty()) {
        std::fprintf(stderr, "levelsheet: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s: %zu levels\n", out.c_str(), levels.size());
    return 0;
}
