/*
 * Supplies the read and write function pairs through which tweens drive one property of a scene
 * object or UI component. A reader packs the target's current value into four floats, and the
 * matching writer puts a whole value back. A tween of a single channel therefore has to hand the
 * writer the other channels as it read them.
 */
#include "engine/tween/tween_property.h"

#include "engine/core/game_object.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine::property {
namespace {

GameObject& object(Tracked& target) {
    return static_cast<GameObject&>(target);
}
Color colorOf(const Channels& c) {
    return {c.v[0], c.v[1], c.v[2], c.v[3]};
}

}  // namespace

const TweenProperty kLocalPosition{
    [](Tracked& t) { return channelsOf(object(t).localPosition()); },
    [](Tracked& t, const Channels& c) { object(t).setLocalPosition(toVec3(c)); }, channel::kXYZ};

const TweenProperty kWorldPosition{
    [](Tracked& t) { return channelsOf(object(t).worldPosition()); },
    [](Tracked& t, const Channels& c) { object(t).setWorldPosition(toVec3(c)); }, channel::kXYZ};

const TweenProperty kLocalScale{
    [](Tracked& t) { return channelsOf(object(t).localScale()); },
    [](Tracked& t, const Channels& c) { object(t).setLocalScale(toVec3(c)); }, channel::kXYZ};

const TweenProperty kSize{[](Tracked& t) { return channelsOf(object(t).size()); },
                          [](Tracked& t, const Channels& c) {
                              // A size has two numbers, so the third and fourth channels are
                              // ignored here.
                              object(t).setSize({c.v[0], c.v[1]});
                          },
                          channel::kXY};

const TweenProperty kLocalRotation{
    [](Tracked& t) { return channelsOf(object(t).localEulerAngles()); },
    [](Tracked& t, const Channels& c) { object(t).setLocalEulerAngles(toVec3(c)); }, channel::kXYZ};

const TweenProperty kWorldRotation{
    [](Tracked& t) { return channelsOf(object(t).worldEulerAngles()); },
    [](Tracked& t, const Channels& c) { object(t).setWorldEulerAngles(toVec3(c)); }, channel::kXYZ};

const TweenProperty kImageColor{
    [](Tracked& t) { return channelsOf(static_cast<Image&>(t).color); },
    [](Tracked& t, const Channels& c) { static_cast<Image&>(t).color = colorOf(c); },
    channel::kRGBA};

const TweenProperty kTextColor{
    [](Tracked& t) { return channelsOf(static_cast<Text&>(t).color); },
    [](Tracked& t, const Channels& c) { static_cast<Text&>(t).color = colorOf(c); },
    channel::kRGBA};

const TweenProperty kGroupAlpha{
    [](Tracked& t) {
        // Alpha takes the fourth place, the one the kAlpha bit selects; the three zeros are
        // fillers that the writer below never looks at.
        return Channels{{0, 0, 0, static_cast<Group&>(t).alpha}};
    },
    [](Tracked& t, const Channels& c) { static_cast<Group&>(t).alpha = c.v[3]; }, channel::kAlpha};

}  // namespace engine::property
