#pragma once
#include <string>
#include <utility>
#include <vector>

#include "Picture.h"

namespace art {

/// The pictures of the level's breakable props, by resource path: the glass crate that shatters,
/// the wooden box's frame and the planks it falls apart into, the acid pool, the water drop and
/// the leaking pipe, and the glow under a pickup. Boxes are 100 x 100 units (one world unit),
/// pivot at the centre, so a box's collider is its picture; the pickups themselves wear the box
/// and key icons.
std::vector<std::pair<std::string, Picture>> BreakablePropPictures();

} // namespace art
