#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

/// Scales a root canvas with the screen: the canvas is laid out at `referenceResolution` and grows
/// or shrinks to the screen, matching its width (0), its height (1) or a blend between them
/// (interpolated on a log scale, so a blend of 0.5 treats halving and doubling alike), or, in
/// Expand mode, so that the whole reference rectangle fits the screen and the canvas grows in the
/// other direction. A canvas without a scaler is one canvas unit per pixel.
class CanvasScaler final : public Component {
public:
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    /// Canvas units of the screen the layout was made for.
    Vec2 referenceResolution{1080, 1920};
    /// 0 fits the width, 1 the height (MatchWidthOrHeight mode).
    float matchWidthOrHeight = 0;

    /// Screen pixels per canvas unit for a screen of `screen` pixels.
    float ScaleFactor(Vec2 screen) const;
};

} // namespace eng
