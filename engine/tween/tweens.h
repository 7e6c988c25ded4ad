#pragma once

#include <type_traits>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {

class Component;
class GameObject;
class Group;
class Image;
class Text;

// What a tween drives, given as a pointer, a reference or a Ref. A missing or destroyed
// target is a DataError when the tween is made, as a null Ref is.
template <class T>
class TweenTarget {
public:
    TweenTarget(T* target) : target_(target) {}
    TweenTarget(T& target) : target_(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> TweenTarget(const Ref<U>& target)
        : target_(target.get()) {}

    // The target, or nullptr when it is missing or destroyed.
    T* find() const { return target_ && target_->isAlive() ? target_ : nullptr; }
    T& get() const {
        if (T* found = find()) return *found;
        throw DataError("tween of a missing or destroyed object");
    }

private:
    T* target_;
};

// The two ways a rotation tween turns each Euler angle.
enum class RotateMode {
    Shortest,   // at most half a turn either way: from 350 to 10 turns +20
    FullAngle,  // through every degree in between: 0 to -360 is one whole clockwise turn
};

// Tweens for level scripts and UI: each starts at once and returns its handle (see Tween for
// easing, delay, loops, owner and completion). Durations are in seconds; positions, sizes and
// jump heights in the units of the object's parent (canvas units under a Canvas), angles in
// degrees. A tween reads its start value when it starts, after its delay, and ends exactly at
// the value asked for. It keeps running while its object is hidden and stops, without
// calling back, when its target is destroyed.
namespace tween {

// Moves of the local position, whole or one axis.
Tween moveLocal(TweenTarget<GameObject> target, Vec3 to, float seconds);
Tween moveLocalX(TweenTarget<GameObject> target, float x, float seconds);
Tween moveLocalY(TweenTarget<GameObject> target, float y, float seconds);
// Moves of the world position, whole or one axis.
Tween moveWorld(TweenTarget<GameObject> target, Vec3 to, float seconds);
Tween moveWorldX(TweenTarget<GameObject> target, float x, float seconds);
Tween moveWorldY(TweenTarget<GameObject> target, float y, float seconds);
// To a local position in `jumps` hops, each `power` high.
Tween jumpLocal(TweenTarget<GameObject> target, Vec3 to, float power, int jumps, float seconds);

// The local scale: uniform (all three axes), whole, or one axis.
Tween scale(TweenTarget<GameObject> target, float uniform, float seconds);
Tween scale(TweenTarget<GameObject> target, Vec3 to, float seconds);
Tween scaleX(TweenTarget<GameObject> target, float x, float seconds);
Tween scaleY(TweenTarget<GameObject> target, float y, float seconds);
// The size of the object's rectangle.
Tween size(TweenTarget<GameObject> target, Vec2 to, float seconds);

// The local or the world Euler angles.
Tween rotateLocal(TweenTarget<GameObject> target, Vec3 degrees, float seconds,
                  RotateMode mode = RotateMode::Shortest);
Tween rotateWorld(TweenTarget<GameObject> target, Vec3 degrees, float seconds,
                  RotateMode mode = RotateMode::Shortest);

// Opacity (0..1): an image's or a text's colour alpha, a group's alpha.
Tween fade(TweenTarget<Image> target, float alpha, float seconds);
Tween fade(TweenTarget<Text> target, float alpha, float seconds);
Tween fade(TweenTarget<Group> target, float alpha, float seconds);
// The whole colour, tint and opacity.
Tween color(TweenTarget<Image> target, Color to, float seconds);
Tween color(TweenTarget<Text> target, Color to, float seconds);

// Along a polyline from where the object is when it starts through each point, at a
// constant speed; with `closed`, back to the start at the end. Local or world points.
Tween pathLocal(TweenTarget<GameObject> target, std::vector<Vec3> points, float seconds,
                bool closed = false);
Tween pathWorld(TweenTarget<GameObject> target, std::vector<Vec3> points, float seconds,
                bool closed = false);

// Kills every playing tween of an object (its own and its components') or of one component;
// with `complete`, each first ends at its end value and calls back. Returns how many there
// were. A missing target has none.
int kill(TweenTarget<GameObject> target, bool complete = false);
int kill(TweenTarget<Component> target, bool complete = false);

}  // namespace tween
}  // namespace engine
