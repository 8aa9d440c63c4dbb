// The contact sheet of the levels: each tile is the game's own first frame of a level, dressed for
// the level's chapter.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <memory>

#include "support/TempDir.h"
#include "tools/levelsheet/LevelSheet.h"

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The mean difference per channel between two tiles of the sheet, pixel by pixel.
double Difference(SDL_Surface* sheet, const SDL_Rect& a, const SDL_Rect& b) {
    double sum = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
            const Uint8* p = static_cast<const Uint8*>(sheet->pixels) + (a.y + y) * sheet->pitch + (a.x + x) * 4;
            const Uint8* q = static_cast<const Uint8*>(sheet->pixels) + (b.y + y) * sheet->pitch + (b.x + x) * 4;
            for (int c = 0; c < 3; ++c) sum += std::abs(p[c] - q[c]);
        }
    return sum / (a.w * a.h * 3);
}

TEST(Levelsheet, TilesEachLevelsFirstFrameInItsChaptersDress) {
    testsupport::TempDir dir;
    levelsheet::SheetOptions options;
    options.assetDir = RICOCHET_ASSET_DIR;
    options.columns = 2;
    options.tileWidth = 72;
    options.jobs = 2;
    const std::string png = (dir.path() / "sheet.png").string();
    // Levels 2 and 3 share the first chapter's prairie; level 61 stands in the seventh's mine.
    ASSERT_EQ(levelsheet::MakeSheet({2, 3, 61}, options, png), "");

    Surface loaded(IMG_Load(png.c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    Surface sheet(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // Two columns of 72-pixel tiles in the screen's 9:16 shape, two rows, 6 pixels apart.
    EXPECT_EQ(sheet->w, 6 + 2 * (72 + 6));
    EXPECT_EQ(sheet->h, 6 + 2 * (128 + 6));
    const SDL_Rect first{6, 6, 72, 128}, second{84, 6, 72, 128}, third{6, 140, 72, 128};
    // Two levels of one chapter differ in their terrain; a level of another chapter everywhere.
    const double sameChapter = Difference(sheet.get(), first, second), otherChapter = Difference(sheet.get(), first, third);
    EXPECT_GT(sameChapter, 1) << "each tile is its own level";
    EXPECT_GT(otherChapter, 3 * sameChapter) << "level 61 wears its own chapter's background and terrain";
    // Between the tiles lies the sheet's own dark ground.
    const Uint8* gap = static_cast<const Uint8*>(sheet->pixels) + 60 * sheet->pitch + 80 * 4;
    EXPECT_EQ(gap[0] << 16 | gap[1] << 8 | gap[2], 0x22262E);
}

TEST(Levelsheet, ALevelThatDoesNotRenderIsNamed) {
    testsupport::TempDir dir;
    levelsheet::SheetOptions options;
    options.assetDir = (dir.path() / "no-assets").string();
    EXPECT_NE(levelsheet::MakeSheet({1}, options, (dir.path() / "sheet.png").string()).find("level 1"), std::string::npos);
}

} // namespace
