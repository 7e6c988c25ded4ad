#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// The male lead of scene group 23. The rubber duck (item 172) makes the leads laugh
// together, "小黄鸭", but only once the bodyguard and the little sister have gone
// (BaoBiao23); under their eyes he is only annoyed.
class NanZhu23 : public BaseProp {
    ENGINE_COMPONENT(NanZhu23, BaseProp)
public:
    Sprite spYES;  // alone at last, with the duck
    Sprite spNO;   // he is annoyed

    void PlayAction() override;

    void kaixin();

    static void bind(engine::Binder<NanZhu23>& b);
};

}  // namespace game
