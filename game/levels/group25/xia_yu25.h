#pragma once

#include "engine/core/binder.h"
#include "game/levels/group05/rain_windmill.h"

namespace game {

// The windmill of the tutorial level, chapter 1's (RainWindmill): once it rains the umbrella
// can be picked up and the guide moves to its next step. `i` is the tutorial's progress that
// the umbrella (San25) reads.
class XiaYu25 : public RainWindmill<XiaYu25> {
    ENGINE_COMPONENT(XiaYu25, RainWindmill<XiaYu25>)
public:
    int i = 0;  // 0 at the start, 1 once it rains, 2 once the umbrella is tapped

    // Does nothing; no scene binds it.
    void bai() {}

    static void bind(engine::Binder<XiaYu25>& b);

protected:
    void rained() override;
};

}  // namespace game
