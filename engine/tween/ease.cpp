/*
 * Turns a tween's progress into its eased share with one closed formula per curve. The ends are
 * answered before the switch, so rounding in a formula cannot leave a tween just short of 0 or 1.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {

float applyEase(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float pi = std::numbers::pi_v<float>;
    const float back = 1 - t;  // the share still to go
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * pi / 2);
        case Ease::OutSine:
            return std::sin(t * pi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * pi)) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - back * back;
        case Ease::InOutQuad:
            // The halves meet at 0.5; at t = 0.75, back is 0.25 and the share 1 - 2 * 0.0625 =
            // 0.875.
            return t < 0.5f ? 2 * t * t : 1 - 2 * back * back;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - back * back * back;
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * back * back * back;
        case Ease::OutBack: {
            constexpr float overshoot = 1.70158f;  // the customary 10% overshoot
            // Exceeds 1 on the way: t = 0.5 gives 1 - 0.338 + 0.425, about 1.087.
            return 1 - (overshoot + 1) * back * back * back + overshoot * back * back;
        }
    }
    return t;
}

}  // namespace engine
