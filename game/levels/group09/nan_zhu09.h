#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 5's cat-eared male lead, in the pit or up beside it. The butterfly (item 110)
// lures him out to play: a win at once. The ball of yarn (item 112) only has his paw swipe
// for it, and he ends up sulking in a cardboard box, "猫耳橘子头出来".
class NanZhu09 : public BaseProp {
    ENGINE_COMPONENT(NanZhu09, BaseProp)
public:
    Sprite spYES;  // playing with her and the butterfly
    Sprite spNO;   // sulking in the box

    void PlayAction() override;
    void xiyin();
    void qiu();
    void he();
    void B();

    static void bind(engine::Binder<NanZhu09>& b);
};

}  // namespace game
