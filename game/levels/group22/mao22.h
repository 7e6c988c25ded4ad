#pragma once

#include "game/interaction/base_prop.h"

namespace game {

// The cat on the picture frame of scene group 22. The treat (item 163) lures it down into
// the item bar; the frame takes no more taps.
class Mao22 : public BaseProp {
    ENGINE_COMPONENT(Mao22, BaseProp)
public:
    void PlayAction() override;

    void mao();
};

}  // namespace game
