/*
 * Keeps three objects scaling back and forth without end, each half cycle started by the end of
 * the one before.
 */
#include "game/screens/main_bg.h"

#include "engine/tween/tweens.h"

namespace game {

void MainBg::breathe(float toScaleX) {
    // The exact comparison with 1 works because toScaleX is only ever one of the two constants:
    // 0.8, 1, 0.8 and so on.
    const float next = toScaleX == 1 ? kNarrowScaleX : 1;
    engine::tween::scaleX(c2, toScaleX, kHalfCycleSeconds).ease(engine::Ease::Linear);
    engine::tween::scaleX(c3, toScaleX, kHalfCycleSeconds).ease(engine::Ease::Linear);
    // Only c1's tween calls back, so a single chain drives all three objects.
    engine::tween::scaleX(c1, toScaleX, kHalfCycleSeconds)
        .ease(engine::Ease::Linear)
        .owner(this)
        .onComplete([this, next] { breathe(next); });
}

void MainBg::bind(engine::Binder<MainBg>& b) {
    b.field("titletext", &MainBg::titletext)
        .field("c1", &MainBg::c1)
        .field("c2", &MainBg::c2)
        .field("c3", &MainBg::c3);
}

}  // namespace game
