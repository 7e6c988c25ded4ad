#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 17's counter with a hair ornament on it: a tap puts the ornament (item 170, carried
// by "fashi") into the item bar; with a full bar it stays where it is.
class FaDian20 : public BaseProp {
    ENGINE_COMPONENT(FaDian20, BaseProp)
public:
    // Tap on the counter.
    void onClick();

    static void bind(engine::Binder<FaDian20>& b);
};

}  // namespace game
