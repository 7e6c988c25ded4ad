#pragma once

#include "game/interaction/base_prop.h"

namespace game {

// Chapter 8's carrot leaves in the field: the shovel (item 121) digs up the carrot into the
// bar.
class LuoBu12 : public BaseProp {
    ENGINE_COMPONENT(LuoBu12, BaseProp)
public:
    void PlayAction() override;
    void luobu();
};

}  // namespace game
