#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 2's game console, dropped by the male lead after the glove's punch. A tap hands it
// to the female lead: she wins if she also has the disc (`NvZhu06::isOpen` = 2 at the tap).
class YouXi2 : public BaseProp {
    ENGINE_COMPONENT(YouXi2, BaseProp)
public:
    Sprite spYES;  // playing together
    Sprite spNO;   // a console without a game

    void onClick();

    static void bind(engine::Binder<YouXi2>& b);
};

}  // namespace game
