#pragma once

#include "game/interaction/base_prop.h"

namespace game {

// A one-way switch bound to a tap or a button: while the game is unlocked, Change hides
// `showItem1` and shows `showItem2`; calling it again changes nothing more.
class StateChange : public BaseProp {
    ENGINE_COMPONENT(StateChange, BaseProp)
public:
    engine::Ref<engine::GameObject> showItem1;
    engine::Ref<engine::GameObject> showItem2;

    void Change();

    static void bind(engine::Binder<StateChange>& b);
};

}  // namespace game
