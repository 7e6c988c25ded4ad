#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween_property.h"
#include "engine/tween/tween_state.h"

namespace engine {

// A tween of a position along a polyline: from where the object is when it starts, through
// each waypoint in order (and back to the start when `closed`), at a constant speed along
// the length. `position` is the local or the world position property.
class PathTween : public TweenState {
public:
    PathTween(GameObject& object, const TweenProperty& position, std::vector<Vec3> waypoints,
              bool closed, float seconds);

protected:
    void begin() override;
    void apply(float share) override;
    void end() override;

private:
    Vec3 pointAt(float share) const;

    const TweenProperty& position_;
    std::vector<Vec3> waypoints_;
    bool closed_;
    std::vector<Vec3> corners_;      // the start, the waypoints, the start again when closed
    std::vector<float> distanceTo_;  // length of the way from the start to each corner
};

}  // namespace engine
