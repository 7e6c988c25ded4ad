#pragma once

#include "game/interaction/base_prop.h"

namespace game {

// Chapter 15's female lead. The cherries (item 148) make her happy, and 1.6 s later her heart
// (item 149, carried by "aixin") goes into the item bar.
class NvZhu19 : public BaseProp {
    ENGINE_COMPONENT(NvZhu19, BaseProp)
public:
    void PlayAction() override;

    void kaixin();
    void hq();
};

}  // namespace game
