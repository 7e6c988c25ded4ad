#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

// Up to four numbers a tween drives on one property of its target: x, y, z of a position,
// scale or rotation; width and height of a size; r, g, b, a of a colour. A group's alpha sits
// in the alpha place like a colour's, so every fade drives the same channel.
struct Channels {
    float v[4] = {0, 0, 0, 0};
};

inline Channels channelsOf(Vec3 v) {
    return {{v.x, v.y, v.z, 0}};
}
inline Channels channelsOf(Vec2 v) {
    return {{v.x, v.y, 0, 0}};
}
inline Channels channelsOf(Color c) {
    return {{c.r, c.g, c.b, c.a}};
}
inline Vec3 toVec3(const Channels& c) {
    return {c.v[0], c.v[1], c.v[2]};
}

// Which channels a tween drives, one bit each. The others are read back every frame and left
// as they are, so a tween of x leaves y to other code and other tweens.
namespace channel {
inline constexpr unsigned kX = 1, kY = 2, kZ = 4, kAlpha = 8;
inline constexpr unsigned kXY = kX | kY, kXYZ = kX | kY | kZ, kRGBA = kXYZ | kAlpha;
}  // namespace channel

// How tweens read and write one property of a target: a scene object for the transform
// properties, the named component for the colours.
struct TweenProperty {
    Channels (*read)(Tracked& target);
    void (*write)(Tracked& target, const Channels& value);
    unsigned channels;  // the channels this property has
};

namespace property {
extern const TweenProperty kLocalPosition;
extern const TweenProperty kWorldPosition;
extern const TweenProperty kLocalScale;
extern const TweenProperty kSize;
extern const TweenProperty kLocalRotation;  // Euler degrees
extern const TweenProperty kWorldRotation;  // Euler degrees
extern const TweenProperty kImageColor;
extern const TweenProperty kTextColor;
extern const TweenProperty kGroupAlpha;
}  // namespace property

}  // namespace engine
