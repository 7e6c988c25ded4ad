/*
 * Turns one tap into a fixed sequence of scene changes, ending with the optional destruction.
 */
#include "game/interaction/simple_click.h"

#include "engine/core/world.h"
#include "game/inventory/item_pack.h"

namespace game {

void SimpleClick::onPointerClick(const engine::PointerEvent&) {
    if (isLocked()) return;
    // The outcome is not looked at, so a full bar does not stop the steps below.
    if (prop) ItemPack::Instance->PutIn(*prop, nullptr);
    showAll(showItems);
    hitTestOnAll(showRaycasts);
    hitTestOffAll(hideRaycasts);
    hideAll(hideItems);
    // Comes last because, with `obj` unset, the object destroyed is the one running this step.
    if (isDestory) world()->destroy(obj ? obj.get() : &gameObject());
}

void SimpleClick::bind(engine::Binder<SimpleClick>& b) {
    b.field("showItems", &SimpleClick::showItems)
        .field("hideItems", &SimpleClick::hideItems)
        .field("obj", &SimpleClick::obj)
        .field("isDestory", &SimpleClick::isDestory)
        .field("prop", &SimpleClick::prop)
        .field("hideRaycasts", &SimpleClick::hideRaycasts)
        .field("showRaycasts", &SimpleClick::showRaycasts);
}

}  // namespace game
