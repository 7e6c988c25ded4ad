#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 2's boxing glove: a tap punches the male lead, who lets go of the game console.
// The punch counts towards the female lead's `NvZhu06::isOpen`; afterwards the glove is back
// in its place but takes no more taps, so it punches once.
class QuanJi : public BaseProp {
    ENGINE_COMPONENT(QuanJi, BaseProp)
public:
    void onClick();
    void yun();

    static void bind(engine::Binder<QuanJi>& b) { b.method("onClick", &QuanJi::onClick); }
};

}  // namespace game
