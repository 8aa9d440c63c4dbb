#pragma once
#include "engine/core/Component.h"

namespace eng {

/// Clips the children of its object to the object's rectangle, like Mask, with no graphic of its
/// own involved.
class RectMask2D final : public Component {};

} // namespace eng
