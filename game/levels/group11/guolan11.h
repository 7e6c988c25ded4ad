#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 7's fruit basket hanging in the tree, with the lunch box in it. The hooked pole
// (item 119) brings it down into the bar. A tap makes the male lead jump for it twice (2 s,
// the level locked) and land empty-handed.
class Guolan11 : public BaseProp {
    ENGINE_COMPONENT(Guolan11, BaseProp)
public:
    void PlayAction() override;
    void huode();
    // Tap on the basket.
    void onClick();
    void fuyuan();

    static void bind(engine::Binder<Guolan11>& b);
};

}  // namespace game
