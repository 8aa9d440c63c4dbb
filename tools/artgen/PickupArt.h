#pragma once
#include <string>
#include <vector>

#include "Picture.h"

namespace art {

/// The kinds of box and key a level can hide, in the game's order: "gold", "silver", "iron".
/// A kind's index is how the tables and the victory screen's lists count them.
const std::vector<std::string>& PickupKinds();

/// A treasure box of kind `kind` (an index of PickupKinds(); out-of-range values take the
/// nearest): a wooden chest banded with its metal. 100 x 88 units, pivot at the centre, the
/// shape of the slots that show it.
Picture BoxPicture(int kind);
/// A key of kind `kind`, lying corner to corner on the same 100 x 88 board.
Picture KeyPicture(int kind);

} // namespace art
