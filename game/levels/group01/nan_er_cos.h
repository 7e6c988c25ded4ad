#pragma once

#include "game/interaction/base_prop.h"

namespace game {

// The second male lead of scene group 1: the magical-girl costume (item 154) meant for the
// second female lead ends up on him ("小樱男二").
class NanErCos : public BaseProp {
    ENGINE_COMPONENT(NanErCos, BaseProp)
public:
    Sprite spNO;

    void PlayAction() override;

    void nanerCos();

    static void bind(engine::Binder<NanErCos>& b);
};

}  // namespace game
