#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 14's mound of sand with a crab hidden in it: the toy spade (item 145) digs the crab
// out, and after its two hops it goes into the item bar (item 146, carried by "pangxie").
class PangXie18 : public BaseProp {
    ENGINE_COMPONENT(PangXie18, BaseProp)
public:
    void PlayAction() override;

    void chanzi();
    void shou();
};

}  // namespace game
