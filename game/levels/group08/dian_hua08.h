#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 4's telephone. The takeaway menu (item 108) orders a takeaway: the call's waves
// travel out twice, 2 s later the second male lead walks in with it, and 1.3 s after he
// arrives the male lead either eats what she passes off as her own cooking ("外卖拉面", when
// she had her idea by the time he arrived) or refuses it ("黑暗料理"). The gate is open again
// during those 1.3 s, but the choice is made when he arrives.
class DianHua08 : public BaseProp {
    ENGINE_COMPONENT(DianHua08, BaseProp)
public:
    Sprite spYES;  // he eats the ramen she "cooked"
    Sprite spNO;   // he will not touch it

    void PlayAction() override;
    void waimai();
    void nanersong();
    void song();
    void A();
    void B();
    void C();

    static void bind(engine::Binder<DianHua08>& b);
};

}  // namespace game
