#pragma once
#include <string>
#include <utility>
#include <vector>

#include "Picture.h"

namespace art {

/// The pictures of the level's explosive props, by resource path: the explosive box, the timed
/// box and its blinking light, the acid box and the venom it spills. The boxes are 100 x 100
/// units (one world unit) with the pivot at the centre, so a box's collider is its picture.
std::vector<std::pair<std::string, Picture>> PropPictures();

} // namespace art
