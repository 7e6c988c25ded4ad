#pragma once

#include "game/interaction/base_prop.h"

namespace game {

// The closed umbrella of the tutorial level, deaf to taps until it rains. The first tap after
// the rain (tutorial progress 1) moves the guide to its last step, the drag; the tap also
// picks the umbrella up, through the object's Prop.
class San25 : public BaseProp {
    ENGINE_COMPONENT(San25, BaseProp)
public:
    // Tap on the umbrella.
    void onClick();

    static void bind(engine::Binder<San25>& b);
};

}  // namespace game
