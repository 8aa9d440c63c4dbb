#pragma once
#include "LevelContent.h"

namespace content {

// The play field is what the fitted camera shows at z 0: x within ±6.2, y within ±11. The HUD's bar
// covers the top (above y 6) and its rail of video buttons the right edge (x above 3.8, y from
// -3.8 to 5.8), so the characters stay low or to the left of it; the ground's top is y -8. Ground
// pieces reach past the sides so no edge shows.
inline TerrainPiece Rect(const std::string& name, double x0, double y0, double x1, double y1) {
    return {name, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
}

inline TerrainPiece Ground() { return Rect("Ground", -7, -12, 7, -8); }

// Each chapter's ten levels, in their own files.
std::vector<LevelDesign> ChapterOneLevels();
std::vector<LevelDesign> ChapterTwoLevels();
std::vector<LevelDesign> ChapterThreeLevels();
std::vector<LevelDesign> ChapterFourLevels();
std::vector<LevelDesign> ChapterFiveLevels();
std::vector<LevelDesign> ChapterSixLevels();
std::vector<LevelDesign> ChapterSevenLevels();
std::vector<LevelDesign> ChapterEightLevels();
std::vector<LevelDesign> ChapterNineLevels();
std::vector<LevelDesign> ChapterTenLevels();

} // namespace content
