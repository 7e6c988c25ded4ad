#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/field_traits.h"

namespace engine {

// One scene-data binding of an event to an operation of a component, by name, with a scene
// object as its argument when the operation takes one.
struct EventBinding {
    EventBinding() = default;
    EventBinding(Ref<Component> target, std::string operation)
        : target(std::move(target)), operation(std::move(operation)) {}
    EventBinding(Ref<Component> target, std::string operation, Ref<GameObject> argument)
        : target(std::move(target)),
          operation(std::move(operation)),
          hasArgument(true),
          argument(std::move(argument)) {}

    Ref<Component> target;
    std::string operation;
    bool hasArgument = false;
    Ref<GameObject> argument;
};

// Something that happens to an object (a tap, a pointer moment, a tween's end) and the
// operations bound to it: by name in scene data, or as listeners added from code. Each bound
// operation runs as its own step, so one failing does not stop the others.
class Event {
public:
    std::vector<EventBinding> bindings;

    void invoke() const;
    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    bool empty() const { return bindings.empty() && listeners_.empty(); }

private:
    std::vector<std::function<void()>> listeners_;
};

// In scene data an event is a list of {"target": path, "method": name} with an optional
// "component": type name (without it the first component on the target that has the
// operation is bound) and an optional "argument": path, the scene object passed to an
// operation that takes one. An unknown operation, or an argument that does not fit the
// operation, is a load error.
template <>
struct FieldTraits<Event> {
    static std::string kind() { return "event"; }
    static void read(const nlohmann::json& v, Event& out, LoadContext& context);
    static void copy(const Event& from, Event& to, const CopyRemap& remap);
};

}  // namespace engine
