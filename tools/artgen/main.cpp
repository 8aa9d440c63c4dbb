// artgen: draws every picture of the game as vector shapes, from code alone.
//
//   artgen <assets dir>                          writes every picture, the manifest and the palettes
//   artgen --sheet <assets dir> <png> <prefix> [cell pixels]
//                                                renders the written pictures under a path prefix
//   artgen --kit <assets dir> <png>              renders the interface kit, its fonts and icons
//   artgen --rigs <assets dir> <png> <gun path> <character folder>...
//                                                renders characters put together from their parts
//
// The pictures live under assets/ at the resource paths the game loads ("Characters/Tobin/
// head_00", "Guns/Gun_Sparrow_00", "Background/Prairie", ...) and are committed, so the game
// needs no generation step. The names come from the shipped tables (DataAssets/HeroItem,
// GunItem, ChapterItem) under the same assets folder. After changing a drawing, regenerate from
// the repository root with
//
//   cmake --build build --target artgen && ./build/tools/artgen assets
//
// and commit the changed files. Output is the same bytes on every run: scatter comes from
// generators seeded by picture names, and numbers are written rounded to a tenth of a unit.
// assets/Art/manifest.json lists every picture and tells how a rig is put together.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ArtCatalog.h"
#include "ContactSheet.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: artgen <assets dir>\n"
                 "       artgen --sheet <assets dir> <png> <path prefix> [cell pixels]\n"
                 "       artgen --kit <assets dir> <png>\n"
                 "       artgen --rigs <assets dir> <png> <gun path> <character folder>...\n");
    return 2;
}

int Report(const std::string& error) {
    if (error.empty()) return 0;
    std::fprintf(stderr, "artgen: %s\n", error.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if ((args.size() == 4 || args.size() == 5) && args[0] == "--sheet") {
            art::ArtCatalog catalog(art::ArtTables::Load(args[1]));
            std::vector<std::string> paths;
            for (const std::string& p : catalog.PicturePaths())
                if (p.starts_with(args[3])) paths.push_back(p);
            int cell = args.size() == 5 ? std::stoi(args[4]) : 160;
            return Report(art::ContactSheet::Pictures(args[1], paths, args[2], std::max(1, 1280 / cell), cell));
        }
        if (args.size() == 3 && args[0] == "--kit") return Report(art::ContactSheet::Kit(args[1], args[2]));
        if (args.size() >= 5 && args[0] == "--rigs")
            return Report(art::ContactSheet::Rigs(args[1], {args.begin() + 4, args.end()}, args[3], args[2]));
        if (args.size() != 1 || args[0].starts_with("--")) return Usage();
        art::ArtCatalog catalog(art::ArtTables::Load(args[0]));
        std::size_t bytes = 0;
        for (const auto& [path, text] : catalog.Files()) bytes += text.size();
        if (int rc = Report(art::WriteFiles(args[0], catalog.Files()))) return rc;
        std::printf("artgen: %zu pictures, %zu files, %.2f MB\n", catalog.PicturePaths().size(), catalog.Files().size(),
                    static_cast<double>(bytes) / 1e6);
        return 0;
    } catch (const std::exception& e) {
        return Report(e.what());
    }
}
