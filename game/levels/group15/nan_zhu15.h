#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// The male lead of scene group 15, waiting for the study hour to end. Another book (item
// 131) is too much for him; the restaurant poster (item 132) wins a dinner date, but only
// once the clock has turned on by the hour (Biao15::isOpen, read at the drop).
class NanZhu15 : public BaseProp {
    ENGINE_COMPONENT(NanZhu15, BaseProp)
public:
    Sprite spYES;  // the dinner date
    Sprite spNO;   // the poster while she is still studying
    Sprite spNO2;  // fed up with books

    void PlayAction() override;
    void shu();
    void haibao();

    static void bind(engine::Binder<NanZhu15>& b);
};

}  // namespace game
