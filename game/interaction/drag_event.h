#pragma once

#include "engine/core/binder.h"
#include "engine/input/pointer_handlers.h"

namespace game {

// A drop target that swallows whatever item is dropped on it: the finger entering it
// registers it, and a drop while the game is unlocked takes the held item out of the bar,
// with no other effect. Scene data must tag its object "Interaction" for drops to reach it.
class DragEvent : public engine::Component, public engine::PointerEnterHandler {
    ENGINE_COMPONENT(DragEvent, engine::Component)
public:
    void onPointerEnter(const engine::PointerEvent& event) override;
    void PlayAction();

    static void bind(engine::Binder<DragEvent>& b);
};

}  // namespace game
