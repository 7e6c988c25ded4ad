#pragma once

#include "game/interaction/base_prop.h"

namespace game {

// The empty vase of scene group 3: the tulip (item 174) goes into it, one of the two
// preparations the photo needs (counted by OpenChuang).
class Hua03 : public BaseProp {
    ENGINE_COMPONENT(Hua03, BaseProp)
public:
    void PlayAction() override;

    void huaping();
};

}  // namespace game
