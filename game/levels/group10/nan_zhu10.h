#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 6's male lead. The lantern (item 114) wins once the ghost has gone (XiangLu10's
// `isOpen` at the drop): he lights the way with her at his side. While the ghost is still
// there he runs off with it.
class NanZhu10 : public BaseProp {
    ENGINE_COMPONENT(NanZhu10, BaseProp)
public:
    Sprite spYES;  // the lantern held up, she holds on to him
    Sprite spNO;   // he runs off with the lantern

    void PlayAction() override;
    void deng();

    static void bind(engine::Binder<NanZhu10>& b);
};

}  // namespace game
