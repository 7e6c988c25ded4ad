#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween_state.h"

namespace engine {

// A tween of the local position to `to` in `jumps` hops: the position travels the straight
// way, while y rises by `power` (local units) and falls back once per hop, like a thrown
// ball. The easing applies to the whole of it, hops included.
class JumpTween : public TweenState {
public:
    JumpTween(GameObject& object, Vec3 to, float power, int jumps, float seconds);

protected:
    void begin() override;
    void apply(float share) override;
    void end() override;

private:
    Vec3 from_;
    Vec3 to_;
    float power_;
    int jumps_;
};

}  // namespace engine
