#pragma once

#include <type_traits>

#include "engine/core/ref.h"

namespace game {

// An interface that the subsystems below its implementation reach it by. The implementation
// is a singleton component, a manager, that names itself as the answer when it awakes: from
// then on the interface is answered by that singleton's Instance, whichever component holds
// it, and none when none does (the play controller answers for the play state, the game-wide
// manager for the game state, the item bar for itself). So a subsystem includes the
// interface, never the manager above it.
template <class Interface>
class Registered {
public:
    // The singleton's Instance, or none.
    static Interface* current() { return instance_ ? instance_() : nullptr; }
    // The same where one is needed: none is the data error of a null Instance.
    static Interface& get() {
        if (Interface* found = current()) return *found;
        return *engine::Ref<Interface>();
    }

protected:
    // Makes `Owner::Instance` the answer.
    template <class Owner>
    requires std::is_base_of_v<Interface, Owner>
    static void answerWith() {
        instance_ = []() -> Interface* { return Owner::Instance.get(); };
    }

private:
    static inline Interface* (*instance_)() = nullptr;
};

}  // namespace game
