#pragma once
#include "CharacterLook.h"
#include "Picture.h"

namespace art {

/// A chapter boss's wanted poster: an aged, nailed-up sheet with "WANTED" across the top, the
/// boss's bust in `skin` in a frame, and "REWARD" underneath. 170 x 210 units, pivot at the
/// centre, the shape of the victory screen's poster slot. Stains and torn edges are seeded by
/// the look's name.
Picture WantedPicture(const CharacterLook& boss, int skin);

} // namespace art
