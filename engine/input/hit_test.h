#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

class GameObject;
class World;

// The top-most shown object the pointer lands on at `screen` (canvas units), or none.
// Candidates are objects with a hit-testable Image (hitTest on, component enabled) or Text
// (hitTest on); opacity does not matter. An enabled Group with hitTest off takes its whole
// subtree out. Top-most means drawn last: roots in World::forEachRoot order, each subtree
// depth first, so a later sibling lies over an earlier one and a child over its parent.
GameObject* pointerTargetAt(const World& world, Vec2 screen);

// The point of `object`'s plane (local z = 0) seen at `screen` through the main camera, in
// the object's local units; none when the plane is seen edge-on or scaled to nothing.
std::optional<Vec2> screenToLocal(const GameObject& object, Vec2 screen);

// Whether `screen` lies on `object`'s rectangle (its size around its pivot) as drawn.
bool rectangleContains(const GameObject& object, Vec2 screen);

// Where the centre of `object`'s rectangle is drawn, in canvas units.
Vec2 rectangleCentreOnScreen(const GameObject& object);

}  // namespace engine
