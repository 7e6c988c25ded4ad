#include "game/inventory/tip_panel.h"

#include "engine/core/errors.h"
#include "engine/core/game_object.h"

namespace game {

void TipPanel::awake() {
    gameObject().setActive(false);
}

void TipPanel::ChangeItemImage(std::shared_ptr<engine::Picture> picture) {
    itemImage->picture = std::move(picture);
}

void TipPanel::RegistAction(std::function<void()> callback) {
    mBackCall = std::move(callback);
}

void TipPanel::onPointerClick(const engine::PointerEvent&) {
    // Taken before it runs, so a callback that opens the next popup keeps that one's callback.
    const std::function<void()> callback = std::move(mBackCall);
    mBackCall = nullptr;
    if (callback) engine::runStep("the item-obtained popup's callback", callback);
    gameObject().setActive(false);
}

void TipPanel::bind(engine::Binder<TipPanel>& b) {
    b.field("itemImage", &TipPanel::itemImage);
}

}  // namespace game
