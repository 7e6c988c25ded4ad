#include "engine/tween/property_tween.h"

#include <cmath>

namespace engine {
namespace {

// The same turn as `degrees`, in (-180, 180].
float shortestTurn(float degrees) {
    float turn = std::fmod(degrees, 360.0f);
    if (turn > 180) turn -= 360;
    if (turn <= -180) turn += 360;
    return turn;
}

// The same angle in [0, 360).
float withinOneTurn(float degrees) {
    float angle = std::fmod(degrees, 360.0f);
    return angle < 0 ? angle + 360 : angle;
}

}  // namespace

PropertyTween::PropertyTween(Tracked& target, GameObject& object, const TweenProperty& property,
                             unsigned channels, Channels to, bool shortestWay, float seconds)
    : TweenState(target, object, seconds),
      property_(property),
      channels_(channels & property.channels),
      shortestWay_(shortestWay),
      to_(to) {}

void PropertyTween::begin() {
    from_ = property_.read(target());
    // A full-angle turn starts from where the object points, within one turn: after a turn
    // to 720 a second turn to 720 turns twice again instead of standing still.
    if (!shortestWay_ && &property_ == &property::kLocalRotation)
        for (int c = 0; c < 3; ++c) from_.v[c] = withinOneTurn(from_.v[c]);
    toward_ = to_;
    if (shortestWay_)
        for (int c = 0; c < 4; ++c) toward_.v[c] = from_.v[c] + shortestTurn(to_.v[c] - from_.v[c]);
}

void PropertyTween::apply(float share) {
    Channels value;
    for (int c = 0; c < 4; ++c) value.v[c] = lerp(from_.v[c], toward_.v[c], share);
    write(value);
}

void PropertyTween::end() {
    write(to_);
}

void PropertyTween::write(const Channels& driven) {
    // Reading back is skipped when every channel is driven: a world position costs a walk
    // up the parents.
    Channels value = channels_ == property_.channels ? driven : property_.read(target());
    for (int c = 0; c < 4; ++c)
        if (drives(c)) value.v[c] = driven.v[c];
    property_.write(target(), value);
}

}  // namespace engine
