#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// The female lead of scene group 23. Given the game console (item 171) herself, she goes
// off the left edge to play with the little sister (2.4 s, level locked), and the level is
// lost.
class NvZhu23 : public BaseProp {
    ENGINE_COMPONENT(NvZhu23, BaseProp)
public:
    Sprite spNO;  // he is left alone, annoyed

    void PlayAction() override;

    void nvlang();

    static void bind(engine::Binder<NvZhu23>& b);

private:
    void gone();
};

}  // namespace game
