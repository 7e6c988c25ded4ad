#pragma once

#include "game/interaction/base_prop.h"

namespace game {

// The male lead of scene group 2. Whatever he is handed, the branch (item 175) or the
// strawberry (item 176), the level fails without an ending: the gifts are for others.
class NanZhu : public BaseProp {
    ENGINE_COMPONENT(NanZhu, BaseProp)
public:
    Sprite spNO;
    Sprite spNO2;

    void PlayAction() override;

    void shuzhi();
    void nanzhuyun();

    static void bind(engine::Binder<NanZhu>& b);
};

}  // namespace game
