/*
 * Computes a canvas scale from the screen size, using 1 when any dimension is not positive.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace eng {

float CanvasScaler::ScaleFactor(Vec2 screen) const {
    if (!(referenceResolution.x > 0 && referenceResolution.y > 0 && screen.x > 0 && screen.y > 0)) return 1.0f;
    float logWidth = std::log2(screen.x / referenceResolution.x);
    float logHeight = std::log2(screen.y / referenceResolution.y);
    if (screenMatchMode == ScreenMatchMode::Expand) return std::exp2(std::min(logWidth, logHeight));
    float match = Clamp01(matchWidthOrHeight);
    // Screen 2160x1920 against 1080x1920 at match 0.5 blends logs 1 and 0, giving about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

} // namespace eng
