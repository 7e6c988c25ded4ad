#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// The chair of scene group 15. A tap sits the female lead down with her books, and 1.3 s
// later the male lead has had enough. It tests nothing, not even the input gate: the tap acts
// also while the clock is turning.
class YiZi15 : public BaseProp {
    ENGINE_COMPONENT(YiZi15, BaseProp)
public:
    Sprite spNO;  // he is fed up with her books

    // Tap on the chair.
    void onClick();
    void bai();

    static void bind(engine::Binder<YiZi15>& b);
};

}  // namespace game
