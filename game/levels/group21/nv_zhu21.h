#pragma once

#include "engine/core/binder.h"
#include "game/interaction/shared_flag_prop.h"

namespace game {

// The female lead of scene group 21, who makes the juice. Her look decides what the juicer
// makes (ZhaZhiJi21 reads `bian`), and `stepCount` counts the steps towards the win that
// NanZhu21 tests: her beret, his straw and every juice made.
class NvZhu21 : public SharedFlagProp<NvZhu21> {
    ENGINE_COMPONENT(NvZhu21, SharedFlagProp<NvZhu21>)
public:
    Sprite spNO;        // she takes the straw herself and he is frightened
    int stepCount = 0;  // steps towards the win
    int bian = 0;       // her look: 0 as she is, 1 with the red beret, 2 in the maid outfit

    void PlayAction() override;

    void nvpu();
    void nvbian();
    void nvdai();

    static void bind(engine::Binder<NvZhu21>& b);
};

}  // namespace game
