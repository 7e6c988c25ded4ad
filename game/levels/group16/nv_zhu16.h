#pragma once

#include "engine/core/binder.h"
#include "game/interaction/shared_flag_prop.h"

namespace game {

// The female lead of scene group 16. Given the moon scooped from the pond (item 134) she
// hops to the water's edge and lifts it: the day sky swings away and night swings in
// (`isOpen`), the hour at which the mermaid answers the conch (Shui16).
class NvZhu16 : public SharedFlagProp<NvZhu16> {
    ENGINE_COMPONENT(NvZhu16, SharedFlagProp<NvZhu16>)
public:
    bool isOpen = false;  // night has fallen

    void PlayAction() override;
    void mofa();
    void huan();
    void wan();
};

}  // namespace game
