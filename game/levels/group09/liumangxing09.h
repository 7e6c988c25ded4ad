#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 5's shooting star: a tap sends the second male lead running after it, out of the
// garden to the left (3 s). Nothing else changes.
class liumangxing09 : public BaseProp {
    ENGINE_COMPONENT(liumangxing09, BaseProp)
public:
    void onClick();

    static void bind(engine::Binder<liumangxing09>& b);
};

}  // namespace game
