#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace eng {

/// Shows a render target (the picture a secondary camera draws, such as a preview stage) over the
/// element's rectangle.
class RawImage final : public Graphic {
public:
    /// Id of the render target; empty draws the colour alone.
    std::string texture;
    /// Part of the target shown, 0..1 with (0, 0) at its bottom-left.
    UiRect uvRect{0, 0, 1, 1};

    void PopulateDraw(UiDrawBuilder& out) const override;
};

} // namespace eng
