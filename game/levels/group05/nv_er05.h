#pragma once

#include "game/levels/group05/nan_zhu05.h"

namespace game {

// Chapter 1's second female lead: handed the umbrella (item 102), she keeps it for herself.
// The male lead's script with her pictures: spNO before the rain, spNO2 in the rain.
class NvEr05 : public NanZhu05 {
    ENGINE_COMPONENT(NvEr05, NanZhu05)
protected:
    Looks looks() const override;
};

}  // namespace game
