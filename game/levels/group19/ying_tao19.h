#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 15's potted cherry shrub: a tap puts its cherries (item 148, carried by "yingtao")
// into the item bar, once.
class YingTao19 : public BaseProp {
    ENGINE_COMPONENT(YingTao19, BaseProp)
public:
    // Tap on the shrub.
    void onClick();

    static void bind(engine::Binder<YingTao19>& b);
};

}  // namespace game
