#pragma once

#include "game/interaction/base_prop.h"

namespace game {

// The noodle cook of scene group 1. Paid (item 153), he serves the ramen: the leads eat
// together ("吃拉面") if the second female lead has already left in costume (NverCos),
// otherwise the two rivals sit down with them and the date is spoilt.
class Dianzhu : public BaseProp {
    ENGINE_COMPONENT(Dianzhu, BaseProp)
public:
    Sprite spYES;
    Sprite spNO;

    void PlayAction() override;

    void LeShiFu();

    static void bind(engine::Binder<Dianzhu>& b);
};

}  // namespace game
