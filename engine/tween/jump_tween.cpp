#include "engine/tween/jump_tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

JumpTween::JumpTween(GameObject& object, Vec3 to, float power, int jumps, float seconds)
    : TweenState(object, object, seconds), to_(to), power_(power), jumps_(std::max(jumps, 1)) {}

void JumpTween::begin() {
    from_ = object().localPosition();
}

void JumpTween::apply(float share) {
    Vec3 p = lerp(from_, to_, share);
    // Each hop is a parabola over its share of the way: up fast, slow at the top, down fast.
    float hop = share * float(jumps_);
    float withinHop = hop - std::floor(hop);
    p.y += power_ * 4 * withinHop * (1 - withinHop);
    object().setLocalPosition(p);
}

void JumpTween::end() {
    object().setLocalPosition(to_);
}

}  // namespace engine
