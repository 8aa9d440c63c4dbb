#pragma once
#include <string>
#include <vector>

namespace levelsheet {

/// Where the sheet's pictures come from and how they are laid out.
struct SheetOptions {
    std::string assetDir;
    int columns = 10;     // one chapter of ten levels a row
    int tileWidth = 144;  // a fifth of the 720 x 1280 screen
    int jobs = 4;         // levels rendered at once, one process each
};

/// Renders the first frame of level `level` as the game shows it, headless, into `png`: the game
/// starts from a save at that level in `dataDir` (dressed for its chapter, the tutorial behind),
/// goes through its start-up to the level scene and keeps the first frame drawn there. Returns the
/// game's exit code (0 when the picture was written). Runs the whole game in this process, so call
/// it in a process of its own.
int RenderLevel(int level, const std::string& assetDir, const std::string& dataDir, const std::string& png);

/// Renders each level in a process of its own (at most `jobs` at a time) and tiles the pictures
/// into one PNG, row by row with the level number over each tile. Returns an error message, empty
/// on success.
std::string MakeSheet(const std::vector<int>& levels, const SheetOptions& options, const std::string& png);

/// Tiles the PNG files into `png` as MakeSheet lays them out, each labelled by `labels`.
std::string TilePictures(const std::vector<std::string>& pictures, const std::vector<std::string>& labels,
                         const SheetOptions& options, const std::string& png);

} // namespace levelsheet
