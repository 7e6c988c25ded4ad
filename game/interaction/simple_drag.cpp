/*
 * Reacts to one expected item: entering the object registers the reaction, and a drop runs
 * PlayAction, which checks the held id before changing anything.
 */
#include "game/interaction/simple_drag.h"

#include "engine/core/world.h"
#include "game/interaction/item_bar.h"

namespace game {

void SimpleDrag::onPointerEnter(const engine::PointerEvent&) {
    EnterAction();
}

void SimpleDrag::PlayAction() {
    // No lock test: drops do not happen while the game is locked.
    if (!isHolding(id)) return;
    if (isVoice) effect(soundType);
    // Taking the held item out before PutIn lets its slot receive the new one.
    TakeAway();
    showAll(showItem);
    if (prop) ItemBar::get().PutIn(*prop, nullptr);
    hitTestOnAll(showRaycast);
    hitTestOffAll(hideRaycast);
    hideAll(hideItem);
    // Unlike in SimpleClick, an unset Object means that nothing is destroyed.
    if (isDestory && Object) world()->destroy(Object.get());
}

void SimpleDrag::bind(engine::Binder<SimpleDrag>& b) {
    b.field("showItem", &SimpleDrag::showItem)
        .field("id", &SimpleDrag::id)
        .field("hideItem", &SimpleDrag::hideItem)
        .field("prop", &SimpleDrag::prop)
        .field("isDestory", &SimpleDrag::isDestory)
        .field("Object", &SimpleDrag::Object)
        .field("showRaycast", &SimpleDrag::showRaycast)
        .field("hideRaycast", &SimpleDrag::hideRaycast)
        .field("soundType", &SimpleDrag::soundType)
        .field("isVoice", &SimpleDrag::isVoice);
}

}  // namespace game
