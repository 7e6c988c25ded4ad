#pragma once

#include "engine/core/binder.h"
#include "engine/core/ref.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 14's barbecue grill. The crab (item 146) on it shuffles to and fro on the net,
// and 1.3 s after the third shuffle all three sit down to grilled crab.
class Wang18 : public BaseProp {
    ENGINE_COMPONENT(Wang18, BaseProp)
public:
    Sprite spNO;                         // the barbecue for three
    int shuffleCount = 0;                // steps of the shuffle; 4 ends it
    engine::Ref<engine::GameObject> p3;  // the crab on the net, found on the first step

    void PlayAction() override;

    void kao();
    void kao2();
    void bai();

    static void bind(engine::Binder<Wang18>& b);
};

}  // namespace game
