#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 4's female lead. The chef hat (item 107) has her cook for real: 1.5 s later she is
// at the stove, 2 s after that the fried rice comes out burnt, and half a second later the
// chapter fails.
class NvZhu08 : public BaseProp {
    ENGINE_COMPONENT(NvZhu08, BaseProp)
public:
    Sprite spNO;  // her own cooking burns

    void PlayAction() override;
    void mao();
    void xiachu();
    void fan();
    void A();

    static void bind(engine::Binder<NvZhu08>& b);
};

}  // namespace game
