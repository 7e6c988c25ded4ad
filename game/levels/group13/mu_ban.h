#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 9's sign board on its post: a tap flips it about its upright, showing the arrow on
// its back. It takes no lock and ends nothing; the vine's growth makes it deaf to taps.
class MuBan : public BaseProp {
    ENGINE_COMPONENT(MuBan, BaseProp)
public:
    void onClick();
    void hui();

    static void bind(engine::Binder<MuBan>& b);

private:
    engine::Ref<engine::GameObject> muban;  // the board's front
    engine::Ref<engine::GameObject> gan;    // its post
    engine::Ref<engine::GameObject> gan2;   // the post, turned
};

}  // namespace game
