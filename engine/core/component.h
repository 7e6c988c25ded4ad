#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/type_info.h"

// Declares a component type: its reflection data and its base. Put it first in the class body;
// the fields and operations are bound in the class's static `bind(engine::Binder<Self>&)`.
#define ENGINE_COMPONENT(Self, Base) ENGINE_COMPONENT_NAMED(Self, Base, #Self)
// The same for a class template: each instance is a type of its own, named by its C++ name
// ("game::Singleton1<game::GameManager>").
#define ENGINE_COMPONENT_TEMPLATE(Self, Base) \
    ENGINE_COMPONENT_NAMED(Self, Base, ::engine::typeName(typeid(Self)))

#define ENGINE_COMPONENT_NAMED(Self, Base, name)                   \
public:                                                            \
    using Super = Base;                                            \
    static ::engine::TypeInfo& staticType() {                      \
        static ::engine::TypeInfo info(name, &Base::staticType()); \
        return info;                                               \
    }                                                              \
    const ::engine::TypeInfo& type() const override {              \
        return staticType();                                       \
    }                                                              \
                                                                   \
private:

namespace engine {

class GameObject;
class World;
class Routine;
using RoutineId = unsigned long long;

// Base of every behaviour attached to a scene object. The lifecycle moments are documented
// in engine/README.md; override the ones you need.
class Component : public Tracked {
public:
    virtual ~Component() = default;
    static TypeInfo& staticType() {
        static TypeInfo info("Component", nullptr);
        return info;
    }
    virtual const TypeInfo& type() const { return staticType(); }

    GameObject& gameObject() const { return *object_; }
    World* world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* getComponent() const;

    // Calls a public operation of this component by name; an unknown name is a data error.
    void callOperation(std::string_view name);

    // Delayed call of an operation by name after `seconds` of game time. It still runs while
    // the object is hidden and ends when the object is destroyed.
    void invoke(std::string_view operation, float seconds);
    // The typed form, for code: `call` runs after `seconds`, under the same rules; `label`
    // names it for cancelInvoke and isInvoking.
    void invoke(std::function<void()> call, std::string label, float seconds);
    void cancelInvoke(std::string_view operation);
    bool isInvoking(std::string_view operation) const;

    // Routines run until they finish, are stopped, or their object is hidden or destroyed.
    RoutineId startRoutine(Routine routine);
    RoutineId startRoutine(std::string_view name);
    void stopRoutine(RoutineId id);
    void stopRoutine(std::string_view name);
    void stopAllRoutines();

protected:
    virtual void awake() {}      // once, when the object is first active
    virtual void onEnable() {}   // each time it becomes active and enabled
    virtual void start() {}      // once, before its first frame update
    virtual void update() {}     // every frame while active and enabled
    virtual void onDisable() {}  // each time it stops being active and enabled
    virtual void onDestroy() {}  // once, when destroyed, if it was ever awake

private:
    friend class GameObject;
    friend class World;

    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // onEnable ran without a matching onDisable yet
    size_t enabledSlot_ = 0;     // while enableCalled_: its place in the world's update list
};

}  // namespace engine
