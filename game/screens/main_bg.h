#pragma once

#include "engine/core/binder.h"
#include "engine/ui/text.h"

namespace game {

// The start panel's background: its three decorations breathe, narrowing to 80 % of their
// width and back, one 2.6 s cycle after another for as long as the panel exists.
class MainBg : public engine::Component {
    ENGINE_COMPONENT(MainBg, engine::Component)
public:
    static constexpr float kNarrowScaleX = 0.8f;
    static constexpr float kHalfCycleSeconds = 1.3f;

    engine::Ref<engine::Text> titletext;
    engine::Ref<engine::GameObject> c1;
    engine::Ref<engine::GameObject> c2;
    engine::Ref<engine::GameObject> c3;

    static void bind(engine::Binder<MainBg>& b);

protected:
    void start() override { breathe(kNarrowScaleX); }

private:
    // Scales the three decorations' x to `toScaleX`; when c1's tween completes, the other way.
    void breathe(float toScaleX);
};

}  // namespace game
