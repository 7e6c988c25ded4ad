/*
 * Fires events and connects their scene-data bindings to component operations. Reading a list
 * makes one binding per entry and leaves the object lookups to the load context, whose callbacks
 * set the target and the argument; copying redirects both through the remap. Event::invoke then
 * runs the bound operations in list order, each as its own step, followed by the listeners added
 * from code.
 */
#include "engine/core/event.h"

#include <nlohmann/json.hpp>

#include "engine/core/binder.h"
#include "engine/log/log.h"

namespace engine {

void Event::invoke() const {
    // Copies, so a handler that rebinds this event does not disturb the walk.
    auto bound = bindings;
    auto listeners = listeners_;
    for (const EventBinding& b : bound) {
        Component* target = b.target.get();
        // A target that is gone costs its own call; the bindings after it still run.
        if (!target) {
            Log::error("event: the target of \"" + b.operation + "\" is gone");
            continue;
        }
        runStep(target->type().name() + "." + b.operation, [&] {
            if (!b.hasArgument) {
                target->callOperation(b.operation);
                return;
            }
            GameObject* argument = b.argument.get();
            // Thrown inside the step, so runStep logs it under the operation's name and the next
            // binding follows.
            if (!argument) throw DataError("the argument object is gone");
            target->type().findMethod(b.operation)->callWithObject(*target, *argument);
        });
    }
    for (const auto& listener : listeners) runStep("event listener", listener);
}

namespace {

// Whether `type` has the operation in the form the binding calls it: with an object argument
// or without.
bool fits(const TypeInfo& type, const EventBinding& binding) {
    const MethodInfo* method = type.findMethod(binding.operation);
    // The match is exact both ways: a method taking an object needs a binding with an argument,
    // and a routine fits only without one.
    if (binding.hasArgument) return method && method->callWithObject;
    return (method && !method->callWithObject) || type.findRoutine(binding.operation);
}

std::string describe(const EventBinding& binding) {
    return "operation \"" + binding.operation + "\"" +
           (binding.hasArgument ? " taking a scene object" : " without an argument");
}

// Returns an empty text on success and the error otherwise; binding.target is set on success
// alone.
std::string bindTarget(GameObject* object, const std::optional<std::string>& componentName,
                       EventBinding& binding) {
    if (!object) return "an event binding needs a target object";
    if (componentName) {
        std::string error;
        Component* c =
            findReferencedComponent(*object, Component::staticType(), componentName, error);
        if (!c) return error;
        // With a named type the one component found must fit; no other component of the object is
        // tried.
        if (!fits(c->type(), binding))
            return "unknown " + describe(binding) + " of " + c->type().name();
        binding.target = c;
        return {};
    }
    for (const auto& c : object->components())
        if (fits(c->type(), binding)) {
            binding.target = c.get();
            return {};
        }
    return "unknown " + describe(binding) + ": no component of " + object->path() + " has it";
}

}  // namespace

void FieldTraits<Event>::read(const nlohmann::json& v, Event& out, LoadContext& context) {
    if (!v.is_array()) {
        context.fail("expected a list of {\"target\", \"method\"} bindings");
        return;
    }
    // Sized before the loop because the callbacks below keep references to the elements, which
    // growing the vector would break. A rejected entry leaves its slot without a target.
    out.bindings.assign(v.size(), EventBinding{});
    for (size_t i = 0; i < v.size(); ++i) {
        LoadContext::PathScope scope(context, std::to_string(i));
        const nlohmann::json& entry = v[i];
        if (!entry.is_object() || !entry.contains("target") || !entry.contains("method") ||
            !entry["method"].is_string()) {
            context.fail("expected {\"target\": path, \"method\": name}");
            continue;
        }
        EventBinding& binding = out.bindings[i];
        binding.operation = entry["method"].get<std::string>();
        if (entry.contains("argument")) {
            // Set before the target is resolved, since fits() picks the form of the operation by
            // it.
            binding.hasArgument = true;
            LoadContext::PathScope argumentScope(context, "argument");
            context.resolveObject(entry["argument"], [&binding](GameObject* object) {
                binding.argument = object;
                return object ? std::string() : std::string("the argument must name an object");
            });
        }
        // Only the component's name is kept for later: a copy of the whole entry would recurse
        // as deep as any value nested in it.
        std::optional<std::string> componentName;
        if (!readComponentName(entry, componentName, context)) continue;
        context.resolveObject(entry["target"], [&binding, componentName](GameObject* object) {
            return bindTarget(object, componentName, binding);
        });
    }
}

// Replaces the bindings of `to`; listeners added from code are not carried over.
void FieldTraits<Event>::copy(const Event& from, Event& to, const CopyRemap& remap) {
    to.bindings.clear();
    for (const EventBinding& b : from.bindings)
        to.bindings.push_back(b.hasArgument ? EventBinding(remap.map(b.target.get()), b.operation,
                                                           remap.map(b.argument.get()))
                                            : EventBinding(remap.map(b.target.get()), b.operation));
}

}  // namespace engine
