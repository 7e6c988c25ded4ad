/*
 * Answers a scenario's questions about the running scenes: which object a name means, whether a
 * player can see it, and what a tap at a point reaches. The name lookups walk the object trees
 * through forEachObject and keep the first match, trying object names before component types. The
 * tap questions start from the engine's own pointerTargetAt and then judge the object hit by its
 * place in the hierarchy. Nothing is cached between calls, so an answer holds only for the world
 * as it stood at the call.
 */
#include "game/scenario/scene_query.h"

#include <cmath>
#include <cstdio>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/input/hit_test.h"
#include "engine/input/pointer_handlers.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"

namespace game {
namespace {

constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;

// A parent comes before its children, and siblings keep their order; the "first match" of every
// search here rests on this.
void visit(engine::GameObject& object, const std::function<void(engine::GameObject&)>& fn) {
    fn(object);
    for (const auto& child : object.children()) visit(*child, fn);
}

using ObjectTest = std::function<bool(const engine::GameObject&)>;

// The first object, in drawing order, that `matches`.
engine::GameObject* firstObject(const engine::World& world, const ObjectTest& matches) {
    engine::GameObject* found = nullptr;
    forEachObject(world, [&](engine::GameObject& object) {
        // The walk cannot be stopped early, so it runs on after a match; testing `found` keeps a
        // later match from replacing the first.
        if (!found && matches(object)) found = &object;
    });
    return found;
}

bool carriesExactly(const engine::GameObject& object, const engine::TypeInfo& type) {
    // Compares the type's address, so a component of a derived type does not match here.
    for (const auto& component : object.components())
        if (&component->type() == &type) return true;
    return false;
}

bool carriesDerived(const engine::GameObject& object, const engine::TypeInfo& type) {
    for (const auto& component : object.components())
        if (component->type().isA(type)) return true;
    return false;
}

// The objects a component type name means: those whose component is of exactly that type
// (`NanZhu22` is the male lead, not the female lead, whose `NvZhu22` derives from it); only
// when no object at all, shown or hidden, carries exactly that type do derived types count.
ObjectTest carrierOf(const engine::World& world, const engine::TypeInfo& type) {
    // Decided once, with hidden objects counted: if the only NanZhu22 is hidden and an NvZhu22 is
    // shown, `exact` is true and the NvZhu22 does not match.
    const bool exact = firstObject(
        world, [&](const engine::GameObject& object) { return carriesExactly(object, type); });
    // `type` is held by reference and must outlive the returned test; `exact` is a copy and does
    // not follow objects added later.
    return [&type, exact](const engine::GameObject& object) {
        return exact ? carriesExactly(object, type) : carriesDerived(object, type);
    };
}

bool takesTaps(const engine::GameObject& object) {
    for (const auto& component : object.components()) {
        // A disabled button does not count as a taker, so tapTakerAt climbs past it to its
        // parents.
        if (!component->isActiveAndEnabled()) continue;
        if (dynamic_cast<const engine::PointerClickHandler*>(component.get()) ||
            dynamic_cast<const engine::Button*>(component.get()))
            return true;
    }
    return false;
}

}  // namespace

bool isShown(const engine::GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    // Starts at the object itself. Each group is judged alone, not by the product of opacities:
    // two nested groups at 0.1 still leave the object shown, while one enabled group at 0 hides
    // all below it.
    for (const engine::GameObject* at = &object; at; at = at->parent())
        for (const auto& component : at->components())
            if (auto* group = dynamic_cast<const engine::Group*>(component.get());
                group && group->enabled() && group->alpha <= 0)
                return false;
    return true;
}

void forEachObject(const engine::World& world, const std::function<void(engine::GameObject&)>& fn) {
    world.forEachRoot([&](engine::GameObject& root) { visit(root, fn); });
}

engine::GameObject* findShown(const engine::World& world, std::string_view name) {
    if (engine::GameObject* named = firstObject(world, [&](const engine::GameObject& object) {
            return object.name() == name && isShown(object);
        }))
        return named;
    // Also reached when objects of that name exist but are all hidden; the name can then still be
    // met by a shown carrier of the type.
    const engine::TypeInfo* type = engine::Registry::find(name);
    if (!type) return nullptr;
    const ObjectTest carrier = carrierOf(world, *type);
    return firstObject(world, [&](const engine::GameObject& object) {
        return carrier(object) && isShown(object);
    });
}

bool isKnownName(const engine::World& world, std::string_view name) {
    return engine::Registry::find(name) ||
           firstObject(world,
                       [&](const engine::GameObject& object) { return object.name() == name; });
}

std::string whyNotShown(const engine::World& world, std::string_view name) {
    const std::string quotedName = "\"" + std::string(name) + "\"";
    // Visibility is not tested here, so call this only after findShown has found nothing; a shown
    // object would be reported as hidden too.
    if (engine::GameObject* hidden = firstObject(
            world, [&](const engine::GameObject& object) { return object.name() == name; }))
        return quotedName + " is hidden (" + hidden->path() + ")";
    const engine::TypeInfo* type = engine::Registry::find(name);
    if (!type) return "no object named " + quotedName + " and no component type of that name";
    if (engine::GameObject* hidden = firstObject(world, carrierOf(world, *type)))
        return "the object carrying " + quotedName + " is hidden (" + hidden->path() + ")";
    return "no object carries a " + quotedName + " component";
}

engine::GameObject* tapTakerAt(const engine::World& world, engine::Vec2 point) {
    // When the pointer hits a label inside a button, the climb goes from the label to the button.
    // With nothing hit the loop does not run and the answer is none.
    for (engine::GameObject* at = engine::pointerTargetAt(world, point); at; at = at->parent())
        if (takesTaps(*at)) return at;
    return nullptr;
}

bool onCanvas(engine::Vec2 point) {
    // The edges belong to the canvas: (1080, 1920) is on it, (1080.5, 0) is not.
    return point.x >= 0 && point.x <= kCanvasWidth && point.y >= 0 && point.y <= kCanvasHeight;
}

std::string describePoint(engine::Vec2 point) {
    char text[64];
    // Rounds to one decimal, and %g drops a trailing zero: 123.456 prints as 123.5 and 540.04 as
    // 540.
    std::snprintf(text, sizeof text, "(%g, %g)", std::round(point.x * 10) / 10,
                  std::round(point.y * 10) / 10);
    return text;
}

std::optional<std::string> landingProblem(const engine::World& world, engine::Vec2 point,
                                          const engine::GameObject& target) {
    if (!onCanvas(point)) return target.path() + " is off the screen at " + describePoint(point);
    engine::GameObject* hit = engine::pointerTargetAt(world, point);
    if (!hit) return "nothing at " + describePoint(point) + " takes the pointer";
    // A parent or child of the target passes at any depth; a sibling lying over it does not.
    if (hit == &target || hit->isDescendantOf(target) || target.isDescendantOf(*hit))
        return std::nullopt;
    return "at " + describePoint(point) + " the pointer lands on " + hit->path() + ", not on " +
           target.path();
}

}  // namespace game
