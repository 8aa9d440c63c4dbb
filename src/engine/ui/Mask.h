#pragma once
#include "engine/core/Component.h"

namespace eng {

/// Clips the children of its object to the object's rectangle (drawing and touches). The clip is
/// a screen rectangle (the bounds of the rotated rectangle, if rotated); nested clips intersect.
class Mask final : public Component {
public:
    /// Draw the graphic on the mask's own object (it takes touches either way).
    bool showMaskGraphic = true;
};

} // namespace eng
