#include "game/interaction/drag_event.h"

#include "game/interaction/item_bar.h"
#include "game/interaction/play_helpers.h"

namespace game {

void DragEvent::onPointerEnter(const engine::PointerEvent&) {
    registerDropReaction(*this, [self = engine::Ref<DragEvent>(this)] {
        if (self) self->PlayAction();
    });
}

void DragEvent::PlayAction() {
    if (!isGameUnlocked()) return;
    ItemBar* bar = ItemBar::current();
    if (ItemSlot* held = bar ? bar->heldSlot() : nullptr) held->TakeAway();
}

void DragEvent::bind(engine::Binder<DragEvent>& b) {
    b.method("PlayAction", &DragEvent::PlayAction);
}

}  // namespace game
