#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// What a player sees of the running scenes, for the scenario runner. NAME in a scenario is a
// scene-object name or, when no object has that name, a component type name meaning the
// objects that carry a component of exactly that type, or, when none does, of a type derived
// from it.

// Shown: active in the hierarchy, and not faded to nothing by a group (opacity 0) on it or
// above it, as a picked-up prop with a fader is.
bool isShown(const engine::GameObject& object);

// Every object of the loaded scenes, shown or hidden, in drawing order.
void forEachObject(const engine::World& world, const std::function<void(engine::GameObject&)>& fn);

// The first shown object (in drawing order) called `name`, or else carrying a component of
// the type `name` (of a type derived from it only when no object carries exactly that type);
// none when there is no such shown object.
engine::GameObject* findShown(const engine::World& world, std::string_view name);

// Whether some object, shown or hidden, has that name, or `name` is a component type.
bool isKnownName(const engine::World& world, std::string_view name);

// Why `name` is not shown, for a report: it is hidden (and where), or nothing of that name
// or type exists at all.
std::string whyNotShown(const engine::World& world, std::string_view name);

// The object whose tap handler (a button, a PointerEvents, a prop, ...) takes a tap at
// `point` (canvas units), the way the engine's pointer dispatch chooses it; none when no
// handler does.
engine::GameObject* tapTakerAt(const engine::World& world, engine::Vec2 point);

// Whether the point lies on the 1080 x 1920 canvas.
bool onCanvas(engine::Vec2 point);

// "(540, 960)" for reports.
std::string describePoint(engine::Vec2 point);

// None when a press at `point` reaches `target` as a player's would: the pointer lands on
// it, on something inside it, or (where it lets the pointer through) on what holds it. The
// problem otherwise: off the canvas, nothing there, or another object lying over it.
std::optional<std::string> landingProblem(const engine::World& world, engine::Vec2 point,
                                          const engine::GameObject& target);

}  // namespace game
