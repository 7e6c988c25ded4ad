#pragma once

#include <cstdint>

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// The little lobster on the river bank of scene group 17, fed with the fish caught by the
// rods (items 137, 138, 139). The first fish makes it swell for 0.4 s and shrink back; every
// later one leaves it big ("dalongxia", which can then be picked up). Only the shrinking
// raises `growth`, so the fat lobster shows only when the scene sets `a`, at the first fish.
class LongXia17 : public BaseProp {
    ENGINE_COMPONENT(LongXia17, BaseProp)
public:
    std::int32_t growth = 0;  // growth stage: 0 before the first fish, 1 after its shrink
    bool a = false;           // scene data: the first fish already makes it fat

    void PlayAction() override;
    void longxia();
    void hui();

    static void bind(engine::Binder<LongXia17>& b);
};

}  // namespace game
