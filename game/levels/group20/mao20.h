#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 17's cat, fond of foxtail grass (items 165, 166 and 167, all alike). The first
// stalk makes it jump over and crouch in the way, the second makes it purr, so that it can be
// picked up (item 168, carried by "maod"); the third is one too many and it flares up.
class Mao20 : public BaseProp {
    ENGINE_COMPONENT(Mao20, BaseProp)
public:
    int c = 0;    // stalks eaten so far (scene data may start it elsewhere)
    Sprite spNO;  // the cat flares up

    void PlayAction() override;

    void tiao();
    void dun();

    static void bind(engine::Binder<Mao20>& b);
};

}  // namespace game
