#pragma once

#include "engine/core/binder.h"
#include "engine/tween/path_animation.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 5's butterfly, breathing in the sky (2.8 s a breath, for as long as it lives). A tap
// sends it along its path out of the garden, and the chapter fails when the path ends. The
// net (item 109) catches it into the item bar while the male lead is still in the pit, also
// on its way out (then it no longer gets away); once he is up, the same drop sends the
// cat-eared female lead leaping after it instead.
class HuDie09 : public BaseProp {
    ENGINE_COMPONENT(HuDie09, BaseProp)
public:
    Sprite spNO;                                 // the butterfly got away
    Sprite spNO2;                                // she chases it herself
    engine::Ref<engine::GameObject> hudie;       // the picture that breathes
    engine::Ref<engine::PathAnimation> flyAway;  // its path out of the garden; ends in Over

    void PlayAction() override;
    void dong();
    void dong2();
    void onClick();
    void Over();
    void nvmao();
    void feipu();
    void A();

    static void bind(engine::Binder<HuDie09>& b);

protected:
    void awake() override;
};

}  // namespace game
