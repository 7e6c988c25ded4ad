#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 3's male lead. The shopping bags (item 106) send him shopping instead: the chapter
// fails as his walk starts, and the female lead is left crying when it ends. The stone
// (item 105) trips him; with the second female lead gone shopping the female lead helps him
// up (a failure all the same), else it is "橘子头摔倒".
class NanZhu07 : public BaseProp {
    ENGINE_COMPONENT(NanZhu07, BaseProp)
public:
    Sprite spNO;   // he walks off shopping
    Sprite spNO2;  // she has to help him up
    Sprite spNO3;  // he trips, alone

    void PlayAction() override;
    void gouwu();
    void zou();
    void A();
    void shuai();
    void YES();

    static void bind(engine::Binder<NanZhu07>& b);
};

}  // namespace game
