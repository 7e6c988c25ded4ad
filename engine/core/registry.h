#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/binder.h"
#include "engine/core/type_info.h"

namespace engine {

// The component types known by name to scene files, added in the explicit registration lists
// (engine::registerEngineComponents, and the game's own list). Adding a type adds its bases
// first, so a base is never listed or bound by hand; adding a type again does nothing. A
// second type under a name already taken is a programming error: std::logic_error naming
// both types.
class Registry {
public:
    template <class C>
    static void add() {
        if constexpr (requires { typename C::Super; }) add<typename C::Super>();
        TypeInfo& info = C::staticType();
        if (!claim(info, typeid(C))) return;
        if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>)
            info.factory_ = [] { return std::unique_ptr<Component>(new C()); };
        Binder<C> binder(info);
        if constexpr (requires { C::bind(binder); }) C::bind(binder);
    }
    static const TypeInfo* find(std::string_view name);

private:
    // Enters `info` under its name; false when this very type is already there.
    static bool claim(TypeInfo& info, const std::type_info& type);
};

}  // namespace engine
