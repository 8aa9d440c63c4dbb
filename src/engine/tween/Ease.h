#pragma once

namespace eng {

/// Easing curves (Penner's equations; Back overshoot 1.70158).
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

/// The ease a tween gets when its maker names none.
inline constexpr Ease DefaultEase = Ease::OutQuad;

/// Eased progress for t in 0..1 (0 maps to 0 and 1 to 1 for every curve).
float Evaluate(Ease e, float t);

} // namespace eng
