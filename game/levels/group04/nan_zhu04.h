#pragma once

#include "game/interaction/base_prop.h"

namespace game {

// The male lead on the beach of scene group 4: neither the swimsuit (item 150) nor the stick
// (item 152) is meant for him, and either ends the level.
class NanZhu04 : public BaseProp {
    ENGINE_COMPONENT(NanZhu04, BaseProp)
public:
    Sprite spNO;
    Sprite spNO2;

    void PlayAction() override;

    void lofu();
    void mugun();

    static void bind(engine::Binder<NanZhu04>& b);
};

}  // namespace game
