/*
 * Consumes a dropped item in two steps: entering the object stores a reaction, and a later drop
 * runs it.
 */
#include "game/interaction/drag_event.h"

#include "game/base/play_state.h"
#include "game/interaction/play_helpers.h"

namespace game {

void DragEvent::onPointerEnter(const engine::PointerEvent&) {
    // The stored reaction can outlive this component, so it holds a Ref and tests it first.
    registerDropReaction(*this, [self = engine::Ref<DragEvent>(this)] {
        if (self) self->PlayAction();
    });
}

void DragEvent::PlayAction() {
    if (!isGameUnlocked()) return;
    if (ItemSlot* held = PlayState::get().heldSlot()) held->TakeAway();
}

void DragEvent::bind(engine::Binder<DragEvent>& b) {
    b.method("PlayAction", &DragEvent::PlayAction);
}

}  // namespace game
