/*
 * Moves a position along straight segments at a speed that depends on length, not on the number of
 * waypoints. begin() must run first: it builds the corners and their running distances, which
 * pointAt() searches to turn a share into a point for apply().
 */
#include "engine/tween/path_tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine {
namespace {

float distance(Vec3 a, Vec3 b) {
    Vec3 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

PathTween::PathTween(GameObject& object, const TweenProperty& position, std::vector<Vec3> waypoints,
                     bool closed, float seconds)
    : TweenState(object, object, seconds),
      position_(position),
      waypoints_(std::move(waypoints)),
      closed_(closed) {}

void PathTween::begin() {
    Vec3 start = toVec3(position_.read(target()));
    corners_.assign(1, start);
    corners_.insert(corners_.end(), waypoints_.begin(), waypoints_.end());
    if (closed_) corners_.push_back(start);
    distanceTo_.assign(1, 0.0f);
    for (size_t i = 1; i < corners_.size(); ++i)
        distanceTo_.push_back(distanceTo_.back() + distance(corners_[i - 1], corners_[i]));
}

Vec3 PathTween::pointAt(float share) const {
    float total = distanceTo_.back();
    // A path without length stays at its start, which also avoids dividing by zero.
    if (share <= 0 || total <= 0) return corners_.front();
    // An easing that overshoots is held at the last corner.
    if (share >= 1) return corners_.back();
    // With corners (0,0), (3,0), (3,4) the distances are 0, 3, 7; share 0.5 gives along 3.5, next
    // 2 and t 0.125, so the point is (3, 0.5).
    float along = share * total;
    // The first corner beyond `along`; the point lies on the segment that ends there.
    size_t next = size_t(std::upper_bound(distanceTo_.begin(), distanceTo_.end(), along) -
                         distanceTo_.begin());
    // Rounding may bring `along` up to the total, where the search finds no corner beyond it.
    next = std::min(next, corners_.size() - 1);
    float length = distanceTo_[next] - distanceTo_[next - 1];
    float t = length > 0 ? (along - distanceTo_[next - 1]) / length : 1.0f;
    return lerp(corners_[next - 1], corners_[next], t);
}

void PathTween::apply(float share) {
    Vec3 p = pointAt(share);
    position_.write(target(), channelsOf(p));
}

void PathTween::end() {
    position_.write(target(), channelsOf(corners_.back()));
}

}  // namespace engine
