#pragma once
#include "engine/core/Math.h"

namespace eng {

/// Implemented by a component that narrows where the graphics of its object and of its children
/// can be hit (a frame that lets touches through a hole, for instance).
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    /// False rejects a hit at `screen` (pixels, bottom-left origin) on this object's graphics and
    /// those below it in the hierarchy.
    virtual bool IsRaycastLocationValid(Vec2 screen) const = 0;
};

} // namespace eng
