#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// The male lead of scene group 16, by the pond where the little sister's rabbit doll floats.
// He can do nothing with the scooped-up moon (item 134) or the conch (item 136).
class NanZhu16 : public BaseProp {
    ENGINE_COMPONENT(NanZhu16, BaseProp)
public:
    Sprite spNO;       // the conch given to him
    Sprite spNO2;      // the moon given to him
    bool isK = false;  // scene data: the sister stares too ("w1", "mm2"), else only he does

    void PlayAction() override;
    void bai2();
    void bai();

    static void bind(engine::Binder<NanZhu16>& b);
};

}  // namespace game
