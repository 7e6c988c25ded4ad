#pragma once

#include "game/interaction/base_prop.h"

namespace game {

// The female lead of scene group 1: she puts on the magical-girl costume (item 154) herself,
// and the rivals stay; a failure without an ending.
class NvZhuCos : public BaseProp {
    ENGINE_COMPONENT(NvZhuCos, BaseProp)
public:
    Sprite spNO;

    void PlayAction() override;

    void nvzhuCos();

    static void bind(engine::Binder<NvZhuCos>& b);
};

}  // namespace game
