#pragma once

#include "game/interaction/base_prop.h"

namespace game {

// The male lead of scene group 1: squeezed into the magical-girl costume (item 154) he
// becomes "小樱橘子头", the orange-haired magical girl.
class NanZhuCOs : public BaseProp {
    ENGINE_COMPONENT(NanZhuCOs, BaseProp)
public:
    Sprite spNO;

    void PlayAction() override;

    void nanzhuCos();

    static void bind(engine::Binder<NanZhuCOs>& b);
};

}  // namespace game
