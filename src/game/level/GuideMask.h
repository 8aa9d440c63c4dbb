#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IRaycastFilter.h"

namespace eng {
class RectTransform;
}

// The square spotlight: a dark frame over the mask's rectangle with `TargetItem`'s rectangle left
// open, and, with `IsRaycast`, touches let through that opening only.
class GuideMask : public eng::Graphic, public eng::IRaycastFilter {
public:
    eng::Handle<eng::RectTransform> TargetItem;
    bool IsRaycast = false;

    void PopulateDraw(eng::UiDrawBuilder& out) const override;
    bool IsRaycastLocationValid(eng::Vec2 screen) const override;

    // The opening, in the mask's own space, as last drawn.
    eng::Vec2 TargetMin() const { return targetMin; }
    eng::Vec2 TargetMax() const { return targetMax; }

private:
    void Update() override;
    // The live, active target or null.
    eng::RectTransform* OpenTarget() const;

    eng::Vec2 targetMin{0, 0};
    eng::Vec2 targetMax{0, 0};
};
