#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 6's female lead, the twin tails. With the lantern (item 114) she is left standing
// alone in the dark; in the ghost costume (item 115) she scares the male lead, who runs away
// 1.3 s later ("双马尾扮鬼").
class NvZhu10 : public BaseProp {
    ENGINE_COMPONENT(NvZhu10, BaseProp)
public:
    Sprite spNO;   // he runs from the sheet ghost
    Sprite spNO2;  // she alone with the lantern

    void PlayAction() override;
    void deng();
    void ban();
    void tao();

    static void bind(engine::Binder<NvZhu10>& b);
};

}  // namespace game
