#pragma once

#include "game/interaction/base_prop.h"

namespace game {

// The moon's reflection on the pond of scene group 16: the bucket (item 133) scoops it up,
// and the moon (the prop "daoyingyue") goes into the item bar, or is lost when the bar is
// full.
class YueYing16 : public BaseProp {
    ENGINE_COMPONENT(YueYing16, BaseProp)
public:
    void PlayAction() override;
    void yue();
};

}  // namespace game
