#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 5's cat peeking over the fence. Tapped, it hisses and the chapter fails.
class Maotou09 : public BaseProp {
    ENGINE_COMPONENT(Maotou09, BaseProp)
public:
    Sprite spNO;  // the cat hisses at her

    void onClick();

    static void bind(engine::Binder<Maotou09>& b);
};

}  // namespace game
