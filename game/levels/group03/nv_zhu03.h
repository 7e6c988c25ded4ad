#pragma once

#include "game/interaction/base_prop.h"

namespace game {

// The female lead of scene group 3. Handing her the camera (item 173) instead of taking her
// picture ends the level with "舔狗".
class NvZhu03 : public BaseProp {
    ENGINE_COMPONENT(NvZhu03, BaseProp)
public:
    Sprite spNO;

    void PlayAction() override;

    void xiangji();

    static void bind(engine::Binder<NvZhu03>& b);
};

}  // namespace game
