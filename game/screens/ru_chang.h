#pragma once

#include "engine/core/binder.h"

namespace game {

// Slides `game` in from the right when first shown: from local x = 900 to where the scene
// data places it, in one second.
class RuChang : public engine::Component {
    ENGINE_COMPONENT(RuChang, engine::Component)
public:
    static constexpr float kStartX = 900;  // canvas units, off the right edge of the screen
    static constexpr float kSeconds = 1;

    engine::Ref<engine::GameObject> game;

    static void bind(engine::Binder<RuChang>& b);

protected:
    // On creation rather than at the first frame step, so the panel is never drawn with `game`
    // already in place.
    void awake() override;
};

}  // namespace game
