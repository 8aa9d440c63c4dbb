#pragma once
#include <string>

#include "Colour.h"
#include "Picture.h"

namespace art {

/// A chapter's colours: sky from top to horizon, three depths of scenery (far to near) and
/// an accent for lights, sun or lava.
struct ThemePalette {
    Colour skyTop, skyHorizon, far, mid, near, accent;
};

/// The ground colours of a terrain material (`ChapterItem.tile`): the fill, its detail
/// (strata and pebbles), the edge strip along the top and the edge's outline.
struct TilePalette {
    Colour fill, detail, edge, edgeLine;
};

/// The palette of a `ChapterItem.theme`; an unknown theme gets a plain day sky.
ThemePalette ThemeColours(const std::string& theme);
/// The colours of a tile name; an unknown tile gets plain earth.
TilePalette TileColours(const std::string& tile);

/// The backdrop of a chapter: portrait, 12.42 x 22 world units (what the level's camera
/// shows), pivot at its centre. A sky of bands over scenery that fits the theme's name.
Picture BackgroundPicture(const std::string& theme);

/// The backdrop's size in picture units at 100 a unit.
inline constexpr double BackgroundWidth = 1242;
inline constexpr double BackgroundHeight = 2200;

} // namespace art
