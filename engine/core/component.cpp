/*
 * Passes a component's requests on to the world its object is in: enabling to the world itself,
 * delayed calls and routines to its scheduler. Without an object or a world these requests do
 * nothing, and queries answer false or 0. Operation and routine names are resolved through the
 * component's type.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

World* Component::world() const {
    return object_ ? object_->world() : nullptr;
}

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    // Kept even when the object is hidden or has no world; only the notice to the world is skipped
    // then.
    enabled_ = enabled;
    World* w = world();
    // A non-null world implies a non-null object_, so the dereference here is sound.
    if (!w || !object_->activeInHierarchy()) return;
    if (enabled)
        w->enableComponent(*this);
    else
        w->disableComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && isAlive() && object_ && object_->activeInHierarchy();
}

void Component::callOperation(std::string_view name) {
    // Methods are searched first, so one hides a routine bound under the same name.
    if (const MethodInfo* method = type().findMethod(name)) {
        method->call(*this);
        return;
    }
    if (type().findRoutine(name)) {
        startRoutine(name);
        return;
    }
    throw DataError(type().name() + " has no operation \"" + std::string(name) + "\"");
}

void Component::invoke(std::string_view operation, float seconds) {
    if (World* w = world()) w->scheduler().invoke(*this, operation, seconds);
}

void Component::invoke(std::function<void()> call, std::string label, float seconds) {
    if (World* w = world())
        w->scheduler().invoke(*this, std::move(call), std::move(label), seconds);
}

void Component::cancelInvoke(std::string_view operation) {
    if (World* w = world()) w->scheduler().cancelInvoke(*this, operation);
}

bool Component::isInvoking(std::string_view operation) const {
    World* w = world();
    return w && w->scheduler().isInvoking(*this, operation);
}

RoutineId Component::startRoutine(Routine routine) {
    World* w = world();
    // Started under an empty name; 0 means that nothing was started.
    return w ? w->scheduler().startRoutine(*this, std::move(routine), {}) : 0;
}

RoutineId Component::startRoutine(std::string_view name) {
    const RoutineInfo* info = type().findRoutine(name);
    // An unknown name throws even without a world, whereas a known one then returns 0 and its
    // routine is never created.
    if (!info) throw DataError(type().name() + " has no routine \"" + std::string(name) + "\"");
    World* w = world();
    return w ? w->scheduler().startRoutine(*this, info->start(*this), std::string(name)) : 0;
}

void Component::stopRoutine(RoutineId id) {
    if (World* w = world()) w->scheduler().stopRoutine(id);
}

void Component::stopRoutine(std::string_view name) {
    if (World* w = world()) w->scheduler().stopRoutines(*this, name);
}

void Component::stopAllRoutines() {
    if (World* w = world()) w->scheduler().stopAllRoutines(*this);
}

}  // namespace engine
