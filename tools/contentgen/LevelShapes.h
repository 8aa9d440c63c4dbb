#pragma once
#include <cmath>
#include <utility>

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

// Any outline, in order round the piece (concave ones too: the fill is triangulated, the collider
// is a loop).
inline TerrainPiece Poly(const std::string& name, std::vector<std::pair<double, double>> outline) {
    return {name, std::move(outline)};
}

// A solid whose top runs straight from (x0, yLeft) to (x1, yRight) over a flat bottom at `base`: a
// ramp, a roof's pitch, a bank that turns a shot up or down.
inline TerrainPiece Slope(const std::string& name, double x0, double x1, double base, double yLeft, double yRight) {
    return {name, {{x0, base}, {x1, base}, {x1, yRight}, {x0, yLeft}}};
}

// A shelf to stand on, its top at `top`, hanging in the air.
inline TerrainPiece Platform(const std::string& name, double x0, double x1, double top, double thickness = 0.6) {
    return Rect(name, x0, top - thickness, x1, top);
}

// The ground (top at y -8, reaching past both sides) with a pit cut into it from x0 to x1, `depth`
// deep: one piece, so its rim reads as one surface.
inline TerrainPiece GroundWithPit(double x0, double x1, double depth) {
    return {"Ground", {{-7, -12}, {7, -12}, {7, -8}, {x1, -8}, {x1, -8 - depth}, {x0, -8 - depth}, {x0, -8}, {-7, -8}}};
}

// A wall from the ground up to `top` with a lip at its top reaching `reach` out over open ground
// (negative reach: to the left), `lip` thick: what stands under the lip is hidden from above.
inline TerrainPiece Overhang(const std::string& name, double x0, double x1, double top, double reach, double lip = 0.6) {
    if (reach >= 0)
        return {name, {{x0, -8}, {x1, -8}, {x1, top - lip}, {x1 + reach, top - lip}, {x1 + reach, top}, {x0, top}}};
    return {name, {{x0, -8}, {x1, -8}, {x1, top}, {x0 + reach, top}, {x0 + reach, top - lip}, {x0, top - lip}}};
}

// A block tilted by `degrees` round its centre: a mirror that throws a shot off at an angle.
inline TerrainPiece Tilted(const std::string& name, double cx, double cy, double length, double thickness, double degrees) {
    const double a = degrees * 3.14159265358979 / 180, c = std::cos(a), s = std::sin(a);
    const double hx = length / 2, hy = thickness / 2;
    std::vector<std::pair<double, double>> o;
    for (auto [x, y] : {std::pair{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}}) o.push_back({cx + x * c - y * s, cy + x * s + y * c});
    return {name, o};
}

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
