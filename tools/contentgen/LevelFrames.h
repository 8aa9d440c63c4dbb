#pragma once
#include <string>

#include "LevelShapes.h"

namespace content {

// The frame the late chapters close their rooms with, so every shot's bounces count. Points are
// world units, as in LevelShapes.h.

/// The walls at both screen edges and a roof over the play field, below the HUD's bar.
inline TerrainPiece LeftWall(double top = 5.6) { return Rect("LeftWall", -7, -12, -6, top); }
inline TerrainPiece RightWall(double top = 5.6) { return Rect("RightWall", 6, -12, 7, top); }
inline TerrainPiece Roof(double underside = 4.6) { return Rect("Roof", -7, underside, 7, underside + 1.4); }

} // namespace content
