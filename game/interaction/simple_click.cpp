/*
 * Carries out a configured tap as one fixed sequence, stopping before any effect while the game is
 * locked.
 */
#include "game/interaction/simple_click.h"

#include "engine/core/world.h"
#include "game/interaction/item_bar.h"

namespace game {

void SimpleClick::onPointerClick(const engine::PointerEvent&) {
    if (isLocked()) return;
    // The answer is ignored, so the steps below run even when the bar is full.
    if (prop) ItemBar::get().PutIn(*prop, nullptr);
    showAll(showItems);
    hitTestOnAll(showRaycasts);
    // Runs after the enabling pass, so an object in both lists ends up not taking taps.
    hitTestOffAll(hideRaycasts);
    hideAll(hideItems);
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
