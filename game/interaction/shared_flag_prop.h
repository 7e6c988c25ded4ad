#pragma once

#include "engine/core/world.h"
#include "game/interaction/base_prop.h"

namespace game {

// Base of a scripted object whose flags other scripts of its level read, through
// `Script::instance`: `if (NverCos::instance->isOpen) ...`. The object registers when it is
// created (first active) if no live one is registered, and destroys its own object if
// another is. Every load of the play scene makes a fresh one, so its flags start afresh.
//
//     class NverCos : public SharedFlagProp<NverCos> {
//         ENGINE_COMPONENT(NverCos, SharedFlagProp<NverCos>)
//     public:
//         bool isOpen = false;
//         ...
//     };
//
// A script that has its own creation step overrides awake() and calls
// SharedFlagProp<Script>::awake() first.
template <class Script>
class SharedFlagProp : public BaseProp {
    ENGINE_COMPONENT_TEMPLATE(SharedFlagProp, BaseProp)
public:
    static inline engine::Ref<Script> instance;

protected:
    void awake() override {
        BaseProp::awake();
        if (instance && instance.get() != this) {
            world()->destroy(&gameObject());
            return;
        }
        instance = static_cast<Script*>(this);
    }
};

}  // namespace game
