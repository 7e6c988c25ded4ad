#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// The female lead of scene group 17: the worm (item 142) makes her cry.
class NvZhu17 : public BaseProp {
    ENGINE_COMPONENT(NvZhu17, BaseProp)
public:
    Sprite spNO;  // she cries at the worm

    void PlayAction() override;
    void ku();

    static void bind(engine::Binder<NvZhu17>& b);
};

}  // namespace game
