#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 9's pumpkin, grown on the vine. The magic wand (item 124) meant for the horse
// smashes it instead, and the leads part ways.
class LanGua13 : public BaseProp {
    ENGINE_COMPONENT(LanGua13, BaseProp)
public:
    Sprite spNO;  // they part ways

    void PlayAction() override;
    void duo();

    static void bind(engine::Binder<LanGua13>& b);
};

}  // namespace game
