#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// The exhibit of scene group 24, a dress on a stand that is not for touching. A tap on it
// and the male lead is embarrassed: the level is lost.
class ZhanPing24 : public BaseProp {
    ENGINE_COMPONENT(ZhanPing24, BaseProp)
public:
    Sprite spNO;

    // Tap on the exhibit.
    void onClick();

    static void bind(engine::Binder<ZhanPing24>& b);
};

}  // namespace game
