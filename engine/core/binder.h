#pragma once

#include <string>
#include <type_traits>

#include "engine/core/field_traits.h"
#include "engine/core/routine.h"
#include "engine/core/type_info.h"

namespace engine {

// Binds a component type's fields and operations in one place, its static `bind` function,
// declared in the class and defined in its .cpp:
//
//     static void bind(engine::Binder<Door>& b);                          // door.h
//
//     void Door::bind(engine::Binder<Door>& b) {                          // door.cpp
//         b.field("openPicture", &Door::openPicture).method("Open", &Door::Open);
//     }
//
// A base's fields and operations are bound by the base's own `bind`, once: the registry adds
// a type's bases before the type.
template <class C>
class Binder {
public:
    explicit Binder(TypeInfo& info) : info_(info) {}

    // `Owner` is the type itself or one of its bases (a field declared in a base template).
    template <class F, class Owner>
    requires std::is_base_of_v<Owner, C> Binder& field(const char* name, F Owner::*member) {
        info_.fields_.push_back(
            FieldInfo{name, FieldTraits<F>::kind(),
                      [member](Component& c, const nlohmann::json& v, LoadContext& context) {
                          FieldTraits<F>::read(v, static_cast<C&>(c).*member, context);
                      },
                      [member](const Component& from, Component& to, const CopyRemap& remap) {
                          FieldTraits<F>::copy(static_cast<const C&>(from).*member,
                                               static_cast<C&>(to).*member, remap);
                      }});
        return *this;
    }

    // An int field whose sound values are `range` (see readIntInRange).
    template <class Owner>
    requires std::is_base_of_v<Owner, C> Binder& field(const char* name, int Owner::*member,
                                                       IntRange range) {
        info_.fields_.push_back(FieldInfo{
            name,
            "int from " + std::to_string(range.smallest) + " to " + std::to_string(range.largest),
            [member, range](Component& c, const nlohmann::json& v, LoadContext& context) {
                readIntInRange(v, static_cast<C&>(c).*member, range, context);
            },
            [member](const Component& from, Component& to, const CopyRemap& remap) {
                FieldTraits<int>::copy(static_cast<const C&>(from).*member,
                                       static_cast<C&>(to).*member, remap);
            }});
        return *this;
    }

    template <class Owner>
    requires std::is_base_of_v<Owner, C> Binder& method(const char* name,
                                                        void (Owner::*operation)()) {
        info_.methods_.push_back(
            MethodInfo{name, [operation](Component& c) { (static_cast<C&>(c).*operation)(); }, {}});
        return *this;
    }

    template <class Owner>
    requires std::is_base_of_v<Owner, C> Binder& method(const char* name,
                                                        void (Owner::*operation)(GameObject&)) {
        std::string label = name;
        info_.methods_.push_back(MethodInfo{name,
                                            [label](Component& c) {
                                                throw DataError(c.type().name() + "." + label +
                                                                " needs a scene object argument");
                                            },
                                            [operation](Component& c, GameObject& argument) {
                                                (static_cast<C&>(c).*operation)(argument);
                                            }});
        return *this;
    }

    Binder& routine(const char* name, Routine (C::*operation)()) {
        info_.routines_.push_back(RoutineInfo{
            name, [operation](Component& c) { return (static_cast<C&>(c).*operation)(); }});
        return *this;
    }

    Binder& message(const char* name, void (C::*handler)(const std::string&)) {
        info_.messages_.push_back(
            MessageInfo{name, [handler](Component& c, const std::string& argument) {
                            (static_cast<C&>(c).*handler)(argument);
                        }});
        return *this;
    }

private:
    TypeInfo& info_;
};

}  // namespace engine
