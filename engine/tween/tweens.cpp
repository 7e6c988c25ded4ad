/*
 * Turns each call of the tween API into a tween state and hands it to the tween system of the
 * target's world. The moves, scales, sizes and rotations go through one helper and the fades and
 * colours through another; both pick a property, a mask of channels and an end value. Jumps and
 * paths build their own kind of state but join the system the same way. Making a tween throws when
 * the target is missing or its world runs no tween system, while killing tweens then just reports
 * zero.
 */
#include "engine/tween/tweens.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/tween/jump_tween.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/property_tween.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine::tween {
namespace {

// Every tween made here passes through this call. The system is looked up from the object, so the
// tween is advanced by the world that object belongs to; without a system there the lookup throws
// and the new state is dropped.
Tween start(GameObject& object, std::shared_ptr<TweenState> tween) {
    return TweenManager::of(object).add(std::move(tween));
}

// A tween of some channels of a property of the object itself.
Tween drive(TweenTarget<GameObject> target, const TweenProperty& property, unsigned channels,
            Channels to, float seconds, bool shortestWay = false) {
    // Throws for a missing or destroyed target, so no state is ever built around a dead reference.
    GameObject& object = target.get();
    // The object is given twice: once as the target whose property is driven, once as the object
    // by which a kill finds the tween.
    return start(object, std::make_shared<PropertyTween>(object, object, property, channels, to,
                                                         shortestWay, seconds));
}

// A tween of some channels of a property of one of the object's components.
Tween driveComponent(Component& component, const TweenProperty& property, unsigned channels,
                     Channels to, float seconds) {
    // The component is the target and its object goes along with it, so a kill of either one finds
    // this tween.
    GameObject& object = component.gameObject();
    return start(object, std::make_shared<PropertyTween>(component, object, property, channels, to,
                                                         false, seconds));
}

// The zeros are no colour: callers pair this with the kAlpha mask, which leaves red, green and
// blue as they are.
Channels alphaOnly(float alpha) {
    return {{0, 0, 0, alpha}};
}

}  // namespace

Tween moveLocal(TweenTarget<GameObject> target, Vec3 to, float seconds) {
    return drive(target, property::kLocalPosition, channel::kXYZ, channelsOf(to), seconds);
}

// Only the kX bit is set, so the zeros for y and z are never applied: moving an object at (1, 5,
// 0) to x = 3 ends at (3, 5, 0) if nothing else moves it. The other single-axis tweens work the
// same way.
Tween moveLocalX(TweenTarget<GameObject> target, float x, float seconds) {
    return drive(target, property::kLocalPosition, channel::kX, channelsOf(Vec3{x, 0, 0}), seconds);
}

Tween moveLocalY(TweenTarget<GameObject> target, float y, float seconds) {
    return drive(target, property::kLocalPosition, channel::kY, channelsOf(Vec3{0, y, 0}), seconds);
}

Tween moveWorld(TweenTarget<GameObject> target, Vec3 to, float seconds) {
    return drive(target, property::kWorldPosition, channel::kXYZ, channelsOf(to), seconds);
}

Tween moveWorldX(TweenTarget<GameObject> target, float x, float seconds) {
    return drive(target, property::kWorldPosition, channel::kX, channelsOf(Vec3{x, 0, 0}), seconds);
}

Tween moveWorldY(TweenTarget<GameObject> target, float y, float seconds) {
    return drive(target, property::kWorldPosition, channel::kY, channelsOf(Vec3{0, y, 0}), seconds);
}

Tween jumpLocal(TweenTarget<GameObject> target, Vec3 to, float power, int jumps, float seconds) {
    GameObject& object = target.get();
    return start(object, std::make_shared<JumpTween>(object, to, power, jumps, seconds));
}

// The number is the scale to end at, not a factor on the present one: 2 gives (2, 2, 2) whatever
// the object had before.
Tween scale(TweenTarget<GameObject> target, float uniform, float seconds) {
    return scale(target, Vec3{uniform, uniform, uniform}, seconds);
}

Tween scale(TweenTarget<GameObject> target, Vec3 to, float seconds) {
    return drive(target, property::kLocalScale, channel::kXYZ, channelsOf(to), seconds);
}

Tween scaleX(TweenTarget<GameObject> target, float x, float seconds) {
    return drive(target, property::kLocalScale, channel::kX, channelsOf(Vec3{x, 0, 0}), seconds);
}

Tween scaleY(TweenTarget<GameObject> target, float y, float seconds) {
    return drive(target, property::kLocalScale, channel::kY, channelsOf(Vec3{0, y, 0}), seconds);
}

Tween size(TweenTarget<GameObject> target, Vec2 to, float seconds) {
    return drive(target, property::kSize, channel::kXY, channelsOf(to), seconds);
}

// The mode matters when start and end are more than half a turn apart: from 350 to 10, Shortest
// turns +20 and FullAngle turns -340.
Tween rotateLocal(TweenTarget<GameObject> target, Vec3 degrees, float seconds, RotateMode mode) {
    return drive(target, property::kLocalRotation, channel::kXYZ, channelsOf(degrees), seconds,
                 mode == RotateMode::Shortest);
}

Tween rotateWorld(TweenTarget<GameObject> target, Vec3 degrees, float seconds, RotateMode mode) {
    return drive(target, property::kWorldRotation, channel::kXYZ, channelsOf(degrees), seconds,
                 mode == RotateMode::Shortest);
}

// A colour tween of the same image drives alpha as well. If both are running, the one made later
// writes last in each frame and its alpha is the one that stays.
Tween fade(TweenTarget<Image> target, float alpha, float seconds) {
    return driveComponent(target.get(), property::kImageColor, channel::kAlpha, alphaOnly(alpha),
                          seconds);
}

Tween fade(TweenTarget<Text> target, float alpha, float seconds) {
    return driveComponent(target.get(), property::kTextColor, channel::kAlpha, alphaOnly(alpha),
                          seconds);
}

Tween fade(TweenTarget<Group> target, float alpha, float seconds) {
    return driveComponent(target.get(), property::kGroupAlpha, channel::kAlpha, alphaOnly(alpha),
                          seconds);
}

// Alpha is driven along with the tint, so to keep the present opacity the caller must put it into
// the end colour.
Tween color(TweenTarget<Image> target, Color to, float seconds) {
    return driveComponent(target.get(), property::kImageColor, channel::kRGBA, channelsOf(to),
                          seconds);
}

Tween color(TweenTarget<Text> target, Color to, float seconds) {
    return driveComponent(target.get(), property::kTextColor, channel::kRGBA, channelsOf(to),
                          seconds);
}

// The points are taken by value, so the caller may change or drop its own list once the call
// returns.
Tween pathLocal(TweenTarget<GameObject> target, std::vector<Vec3> points, float seconds,
                bool closed) {
    GameObject& object = target.get();
    return start(object, std::make_shared<PathTween>(object, property::kLocalPosition,
                                                     std::move(points), closed, seconds));
}

Tween pathWorld(TweenTarget<GameObject> target, std::vector<Vec3> points, float seconds,
                bool closed) {
    GameObject& object = target.get();
    return start(object, std::make_shared<PathTween>(object, property::kWorldPosition,
                                                     std::move(points), closed, seconds));
}

// Uses the lookups that return null instead of throwing, so it can be called for an object that is
// already destroyed, or in a world without tweens, and returns 0.
int kill(TweenTarget<GameObject> target, bool complete) {
    GameObject* object = target.find();
    TweenManager* system = object ? TweenManager::find(*object) : nullptr;
    return system ? system->kill(*object, complete) : 0;
}

// Matches the component alone: killing the tweens of a text stops its fade but leaves a move of
// its object running.
int kill(TweenTarget<Component> target, bool complete) {
    Component* component = target.find();
    TweenManager* system = component ? TweenManager::find(component->gameObject()) : nullptr;
    return system ? system->kill(*component, complete) : 0;
}

}  // namespace engine::tween
