#pragma once
#include <vector>

#include "UiKitArt.h"

namespace art {

/// The collection's own pictures under UI/Collection/: the level badge of each rarity (lowest
/// first, in the fragment colours' order) and the second-skin mark a cell shows until the item
/// wears its second look.
std::vector<KitPicture> CollectionPictures();

} // namespace art
