#pragma once

#include "engine/core/binder.h"
#include "engine/tween/path_animation.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 10's heap of fallen leaves (its class name carries the number 13 though it lives
// in scene group 14). The feather duster (item 129) makes five strokes (3 s), then the
// leaves fly off along their path; the level stays locked 4 s more.
class ShuYe13 : public BaseProp {
    ENGINE_COMPONENT(ShuYe13, BaseProp)
public:
    engine::Ref<engine::PathAnimation> path;  // the leaves flying off, set up in the scene

    void PlayAction() override;
    void Sao();
    void Sao2();
    void wan();

    static void bind(engine::Binder<ShuYe13>& b);

private:
    engine::Ref<engine::GameObject> rect;  // "jimao2", the duster
    int strokeMoveCount = 0;               // stroke moves so far; never reset
};

}  // namespace game
