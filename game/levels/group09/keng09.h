#pragma once

#include "engine/core/binder.h"
#include "game/interaction/shared_flag_prop.h"

namespace game {

// Chapter 5's pit, with the cat-eared male lead hiding in it. The sack of soil (item 111)
// fills it: dust for 3 s, then he comes up (2.3 s). The level stays locked for those 5.8 s.
// The butterfly (HuDie09) reads `isOpen` when the net is dropped on it.
class Keng09 : public SharedFlagProp<Keng09> {
    ENGINE_COMPONENT(Keng09, SharedFlagProp<Keng09>)
public:
    bool isOpen = false;  // the pit is filled and he has come up

    void PlayAction() override;
    void tian();
    void A();
    void C();
    void D();
};

}  // namespace game
