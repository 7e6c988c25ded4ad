#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Component;
class GameObject;
class LoadContext;
class Routine;
struct CopyRemap;

// The C++ name of a type, readable ("game::Singleton1<game::GameManager>").
std::string typeName(const std::type_info& type);

// One bound field of a component type: read from scene data, copied into clones.
struct FieldInfo {
    std::string name;
    std::string kind;  // human-readable, used in error messages ("int", "list of picture", ...)
    std::function<void(Component&, const nlohmann::json&, LoadContext&)> read;
    std::function<void(const Component&, Component&, const CopyRemap&)> copy;
};

// A public operation, callable by name from scene data and delayed calls. Most take no
// argument; one taking a scene object (`callWithObject` set, e.g. "open this panel") is bound
// in scene data with the object as the binding's argument.
struct MethodInfo {
    std::string name;
    std::function<void(Component&)> call;
    std::function<void(Component&, GameObject&)> callWithObject;
};

// A routine started by name: a coroutine method of the component.
struct RoutineInfo {
    std::string name;
    std::function<Routine(Component&)> start;
};

// A handler for a message with one text argument, sent to a scene object by name.
struct MessageInfo {
    std::string name;
    std::function<void(Component&, const std::string&)> call;
};

// Reflection data of one component type: its name, base, fields and operations.
// Lookups search the base types too, so a derived type answers its base's operations.
class TypeInfo {
public:
    TypeInfo(std::string name, const TypeInfo* base) : name_(std::move(name)), base_(base) {}
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    const std::string& name() const { return name_; }
    const TypeInfo* base() const { return base_; }
    bool isA(const TypeInfo& other) const;

    bool creatable() const { return bool(factory_); }
    std::unique_ptr<Component> create() const;

    const FieldInfo* findField(std::string_view name) const;
    const MethodInfo* findMethod(std::string_view name) const;
    const RoutineInfo* findRoutine(std::string_view name) const;
    const MessageInfo* findMessage(std::string_view name) const;
    bool hasOperation(std::string_view name) const { return findMethod(name) || findRoutine(name); }
    // Own and inherited fields, base fields first.
    std::vector<const FieldInfo*> allFields() const;

private:
    template <class T>
    friend class Binder;
    friend class Registry;

    std::string name_;
    const TypeInfo* base_;
    std::function<std::unique_ptr<Component>()> factory_;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
    std::vector<RoutineInfo> routines_;
    std::vector<MessageInfo> messages_;
};

}  // namespace engine
