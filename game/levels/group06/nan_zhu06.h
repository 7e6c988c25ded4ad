#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 2's male lead: given the game disc (item 103) himself, he powers up and keeps the
// game to himself.
class NanZhu06 : public BaseProp {
    ENGINE_COMPONENT(NanZhu06, BaseProp)
public:
    Sprite spNO;

    void PlayAction() override;
    void shibai();

    static void bind(engine::Binder<NanZhu06>& b);
};

}  // namespace game
