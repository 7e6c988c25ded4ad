#pragma once

#include "engine/core/binder.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_handlers.h"

namespace game {

// A tap receiver with no effect of its own: as the nearest tap handler it keeps taps on its
// object from reaching the objects it lies in. A tap, and PlayAction, start a routine that
// waits one frame and ends.
class ClickProp : public engine::Component, public engine::PointerClickHandler {
    ENGINE_COMPONENT(ClickProp, engine::Component)
public:
    void onPointerClick(const engine::PointerEvent& event) override;
    void PlayAction();

    static void bind(engine::Binder<ClickProp>& b);

private:
    engine::Routine Delety();
};

}  // namespace game
