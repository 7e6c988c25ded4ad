#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// The male lead of scene group 17, on the river bank. A caught fish (item 137, 138 or 139)
// handed to him wriggles free, and he falls into the river after it.
class NanZhu17 : public BaseProp {
    ENGINE_COMPONENT(NanZhu17, BaseProp)
public:
    Sprite spNO;  // he falls into the river

    void PlayAction() override;
    void luo();

    static void bind(engine::Binder<NanZhu17>& b);
};

}  // namespace game
