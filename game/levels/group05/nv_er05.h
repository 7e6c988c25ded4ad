#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 1's second female lead: handed the umbrella (item 102), she keeps it for herself.
class NvEr05 : public BaseProp {
    ENGINE_COMPONENT(NvEr05, BaseProp)
public:
    Sprite spNO;   // before the rain
    Sprite spNO2;  // in the rain

    void PlayAction() override;
    void san();

    static void bind(engine::Binder<NvEr05>& b);
};

}  // namespace game
