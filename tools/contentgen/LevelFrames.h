#pragma once
#include <initializer_list>
#include <string>
#include <utility>

#include "LevelShapes.h"

namespace content {

// Shapes the late chapters build their rooms from: closed rooms make the bounces count, slopes and
// overhangs turn them. Points are world units, as in LevelShapes.h.

/// Any closed outline.
inline TerrainPiece Shape(const std::string& name, std::initializer_list<std::pair<double, double>> outline) {
    return {name, outline};
}

/// A slab hanging from above or floating: its underside at y0, its top at y1.
inline TerrainPiece Slab(const std::string& name, double x0, double x1, double y0, double y1) { return Rect(name, x0, y0, x1, y1); }

/// The walls at both screen edges and a roof over the play field, below the HUD's bar.
inline TerrainPiece LeftWall(double top = 5.6) { return Rect("LeftWall", -7, -12, -6, top); }
inline TerrainPiece RightWall(double top = 5.6) { return Rect("RightWall", 6, -12, 7, top); }
inline TerrainPiece Roof(double underside = 4.6) { return Rect("Roof", -7, underside, 7, underside + 1.4); }

} // namespace content
