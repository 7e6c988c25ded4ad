#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// The potted cherry shrub of scene group 23. A tap knocks it over, and the male lead is
// annoyed.
class PengZai23 : public BaseProp {
    ENGINE_COMPONENT(PengZai23, BaseProp)
public:
    Sprite spNO;  // he is annoyed

    // Tap on the pot.
    void onClick();

    static void bind(engine::Binder<PengZai23>& b);
};

}  // namespace game
