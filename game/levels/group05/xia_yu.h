#pragma once

#include "game/levels/group05/rain_windmill.h"

namespace game {

// Chapter 1's windmill, which brings the rain (RainWindmill). The three characters' scripts
// read `isOpen` when an item is dropped on them: the umbrella only wins in the rain.
class XiaYu : public RainWindmill<XiaYu> {
    ENGINE_COMPONENT(XiaYu, RainWindmill<XiaYu>)
};

}  // namespace game
