#pragma once

namespace duskline {

// clang-format off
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
    InFlash, OutFlash, InOutFlash,
};
// clang-format on

inline constexpr float defaultOvershoot = 1.70158f;

/// Eased progress for t in 0..1. `overshoot` is a back ease's overshoot, an elastic one's amplitude, and a flash's
/// number of passes there or back.
float Eased(Ease ease, float t, float overshoot = defaultOvershoot);

}  // namespace duskline
