#pragma once
#include <string>
#include <utility>
#include <vector>

#include "Picture.h"

namespace art {

/// The pictures of the hung and moving props, by resource path: the rope's hook, its links and a
/// chain's, the iron box, the saw, the spiked weight, the acid tank and its spilt acid, the spring,
/// the switch (plate and button), the ledge it lowers, the venom drop and the plank it eats. One
/// world unit is 100 picture units; each pivot is the centre of the prop's collider.
std::vector<std::pair<std::string, Picture>> MovablePropPictures();

} // namespace art
