#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 4's male lead, waiting at the table. Given the chef hat (item 107) himself, he is
// expected to cook: the chapter fails.
class NanZhu08 : public BaseProp {
    ENGINE_COMPONENT(NanZhu08, BaseProp)
public:
    Sprite spNO;  // the chef hat on the wrong head

    void PlayAction() override;
    void mao();

    static void bind(engine::Binder<NanZhu08>& b);
};

}  // namespace game
