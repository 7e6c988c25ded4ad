#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 1's female lead. In the rain the umbrella (item 102) lets her share it with the
// male lead and the rivals leave; before the rain, or with the flowers (item 101), she cries.
class NvZhu05 : public BaseProp {
    ENGINE_COMPONENT(NvZhu05, BaseProp)
public:
    Sprite spYES;  // sharing the umbrella in the rain
    Sprite spNO;   // the umbrella before the rain
    Sprite spNO2;  // flowers in the rain, soaked
    Sprite spNO3;  // flowers before the rain

    void PlayAction() override;
    void shouhua();
    void san();

    static void bind(engine::Binder<NvZhu05>& b);
};

}  // namespace game
