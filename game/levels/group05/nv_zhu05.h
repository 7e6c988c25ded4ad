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
    Sprite spNO;   // no rain yet
    Sprite spNO2;  // soaked

    void PlayAction() override;
    void shouhua();
    void san();

    static void bind(engine::Binder<NvZhu05>& b);
};

}  // namespace game
