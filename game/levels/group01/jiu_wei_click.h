#pragma once

#include "game/interaction/base_prop.h"

namespace game {

// The nine fox tails hanging in the noodle shop of scene group 1. A tap pulls them: the cook
// flares up, the stove fire gutters out and flares back, and the level fails without an
// ending. The tap tests no lock, so it works even while another sequence runs.
class JiuWeiClick : public BaseProp {
    ENGINE_COMPONENT(JiuWeiClick, BaseProp)
public:
    Sprite spNO;

    // Tap on the fox tails.
    void onClick();
    void A();
    void B();

    static void bind(engine::Binder<JiuWeiClick>& b) {
        b.field("spNO", &JiuWeiClick::spNO).method("onClick", &JiuWeiClick::onClick);
    }
};

}  // namespace game
