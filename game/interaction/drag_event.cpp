/*
 * Registers a reaction on pointer enter that later empties the held slot.
 */
#include "game/interaction/drag_event.h"

#include "game/interaction/play_helpers.h"
#include "game/inventory/item_grid.h"

namespace game {

void DragEvent::onPointerEnter(const engine::PointerEvent&) {
    registerDropReaction(*this, [self = engine::Ref<DragEvent>(this)] {
        if (self) self->PlayAction();
    });
}

void DragEvent::PlayAction() {
    // The gate is tested at the drop, not on entering, so a target entered while locked works once
    // unlocked.
    if (!isGameUnlocked()) return;
    if (ItemGrid* held = UIGameManager::Instance->currentItemGrid.get()) held->TakeAway();
}

void DragEvent::bind(engine::Binder<DragEvent>& b) {
    b.method("PlayAction", &DragEvent::PlayAction);
}

}  // namespace game
