#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 8's phone, under the big rabbit's paws. Tapped once the rabbit has eaten (MaxTu12's
// `isOpen` at the tap), it slides over to the leads in 2.3 s and they win it back. Before that
// the tap makes it wobble, three tilts to -20° (0.3 s each way), and the rabbit gets angry.
// It never tests the lock. Either way the tap ends the play, so the phone takes one tap: a
// second wobble counting along with the first would pass the rabbit's anger and wobble for
// ever.
class Shouji12 : public BaseProp {
    ENGINE_COMPONENT(Shouji12, BaseProp)
public:
    // `tiltMoveCount` when the rabbit gets angry: the third tilt is done.
    static constexpr int kRabbitAngry = 6;

    Sprite spYES;  // the phone back
    Sprite spNO;   // the angry rabbit

    // Tap on the phone.
    void onClick();
    void cheng();
    void dong1();
    void dong2();

    static void bind(engine::Binder<Shouji12>& b);

private:
    int tiltMoveCount = 0;  // one more on every entry of dong1 and of dong2
    bool tapped = false;    // a slide or a wobble is under way
};

}  // namespace game
