#pragma once

#include <type_traits>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

// An interface that the subsystems below its implementation reach it by: the component that
// implements it registers itself, and the registration ends with that component, as a
// singleton's Instance does (the play controller registers the play state, the game-wide
// manager the game state, the item bar itself). So a subsystem includes the interface, never
// the manager above it.
template <class Interface>
class Registered {
public:
    // The registered implementation, or none.
    static Interface* current() { return owner_ ? implementation_ : nullptr; }
    // The same where one is needed: none is the data error of a missing object, as a null
    // singleton Instance is.
    static Interface& get() {
        (void)*owner_;
        return *implementation_;
    }

protected:
    // Makes `owner` the registered implementation while it lives.
    template <class Owner>
    requires std::is_base_of_v<Interface, Owner> && std::is_base_of_v<engine::Component, Owner>
    static void registerAs(Owner& owner) {
        implementation_ = &owner;
        owner_ = &owner;
    }

private:
    static inline engine::Ref<engine::Component> owner_;
    static inline Interface* implementation_ = nullptr;
};

}  // namespace game
