#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// The little sister of scene group 23. The rubber duck (item 172) is not what she wants.
class MM23 : public BaseProp {
    ENGINE_COMPONENT(MM23, BaseProp)
public:
    Sprite spNO;  // she sulks

    void PlayAction() override;

    void bukaixin();

    static void bind(engine::Binder<MM23>& b);
};

}  // namespace game
