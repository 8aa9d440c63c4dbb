// levelcheck: proves levels winnable. For each level scene it plays the level headless from a
// fresh record, searches for shots that win it (finger positions, released one after another
// once the bullets before have settled) and reports the fewest bullets it needed against the
// stage row's bullets and three-star mark.
//
//   levelcheck [--assets DIR] [--jobs N] [--step DEGREES] [--json] [--verbose] [LEVEL...]
//
// Without levels it checks every shipped level scene ("Scenes/1.json", "2.json", ...). Levels run
// in parallel, one process each. For a level whose design names a trick it also looks for a win
// without it (straight shots only) and reports one it finds. Exit status: 0 when every level is
// won with three stars and no trick is bypassed, 1 when one is not, 2 on a bad command line.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "CheckPool.h"
#include "DesignTricks.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: levelcheck [--assets DIR] [--jobs N] [--step DEGREES] [--json] [--verbose] [LEVEL...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    levelcheck::SearchOptions opt;
    opt.assetDir = RICOCHET_ASSET_DIR;
    int jobs = static_cast<int>(std::max(1u, std::min(6u, std::thread::hardware_concurrency())));
    bool json = false;
    std::vector<int> levels;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--assets") {
            const char* v = value();
            if (!v) return Usage();
            opt.assetDir = v;
        } else if (a == "--jobs") {
            const char* v = value();
            if (!v || (jobs = std::atoi(v)) < 1) return Usage();
        } else if (a == "--step") {
            const char* v = value();
            if (!v || (opt.stepDegrees = std::atof(v)) <= 0) return Usage();
        } else if (a == "--verbose") {
            opt.verbose = true;
        } else if (a == "--json") {
            json = true;
        } else if (!a.empty() && a[0] != '-' && std::atoi(a.c_str()) > 0) {
            levels.push_back(std::atoi(a.c_str()));
        } else {
            return Usage();
        }
    }
    if (levels.empty()) levels = levelcheck::ShippedLevels(opt.assetDir);
    if (levels.empty()) {
        std::fprintf(stderr, "levelcheck: no level scenes under %s/Scenes\n", opt.assetDir.c_str());
        return 2;
    }
    std::vector<levelcheck::LevelReport> reports = levelcheck::CheckLevels(levels, opt, jobs, levelcheck::DesignTrick);
    if (json) {
        for (const auto& r : reports) std::printf("%s\n", levelcheck::ToJson(r).c_str());
    } else {
        std::printf("%s", levelcheck::FormatReports(reports).c_str());
    }
    bool allGood = true;
    for (const auto& r : reports) allGood &= r.error.empty() && r.won && r.stars == 3 && !r.trickBypassed;
    return allGood ? 0 : 1;
}
