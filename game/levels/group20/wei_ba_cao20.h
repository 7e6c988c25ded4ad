#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 17's clump of foxtail grass: each tap puts one of its three stalks ("c1", "c2",
// "c3": items 165, 166, 167) into the item bar. With a full bar the first two stay silently,
// the third brings up the bar-full notice; the next tap tries the same stalk again.
class WeiBaCao20 : public BaseProp {
    ENGINE_COMPONENT(WeiBaCao20, BaseProp)
public:
    int c = 0;  // stalks taken so far

    // Tap on the clump.
    void onClick();

    static void bind(engine::Binder<WeiBaCao20>& b);
};

}  // namespace game
