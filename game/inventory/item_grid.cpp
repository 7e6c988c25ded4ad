#include "game/inventory/item_grid.h"

#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/tween/tweens.h"
#include "game/base/constant.h"
#include "game/base/play_state.h"
#include "game/interaction/play_helpers.h"
#include "game/inventory/item_pack.h"

namespace game {

void ItemGrid::awake() {
    GetIcon();
}

engine::Image& ItemGrid::GetIcon() {
    // Also looked up on first use: a slot under a bar that hid itself at creation has not
    // been awake yet when the bar is filled without being shown.
    if (!_icon) {
        engine::GameObject* icon = gameObject().find("icon");
        engine::Image* image = icon ? icon->getComponent<engine::Image>() : nullptr;
        if (!image)
            throw engine::DataError("item slot " + gameObject().path() +
                                    " has no child \"icon\" with an Image");
        image->hitTest = false;
        _icon = image;
    }
    return *_icon;
}

ItemGrid& ItemGrid::PutIn(const Prop& from) {
    engine::Image& icon = GetIcon();
    if (_item) engine::Log::error("道具格子无空位！");
    prop = from.record();
    _item = from.ToItem();
    icon.picture = from.itemSprite;
    icon.setEnabled(true);
    return *this;
}

std::optional<Item> ItemGrid::TakeAway() {
    std::optional<Item> taken = std::move(_item);
    _item.reset();
    engine::Image& icon = GetIcon();
    icon.picture = nullptr;
    icon.setEnabled(false);
    if (PlayState::current()) PlayState::current()->HideItemPack();
    return taken;
}

bool ItemGrid::Contains(const std::string& name) const {
    return _item && _item->name() == name;
}

// ---- dragging -----------------------------------------------------------------------------

void ItemGrid::onPointerDown(const engine::PointerEvent& event) {
    PointerEvents::onPointerDown(event);
    if (!isGameUnlocked() || isEmpty()) return;
    engine::tween::kill(GetIcon().gameObject(), true);  // a flight home ends where it goes
    const engine::Vec3 slot = gameObject().worldPosition();
    GetIcon().gameObject().setWorldPosition({slot.x, slot.y + kPressedIconLift, 0});
}

void ItemGrid::onBeginDrag(const engine::PointerEvent& event) {
    PointerEvents::onBeginDrag(event);
    if (!isGameUnlocked()) return;
    GetIcon().gameObject().setLocalScale(engine::Vec3::one() * kDraggedIconScale);
}

void ItemGrid::onDrag(const engine::PointerEvent& event) {
    if (isEmpty()) return;
    PointerEvents::onDrag(event);
    // Under the drag layer the slot, and so its icon, draws over the scene and the bar.
    gameObject().setParent(&*ItemPack::Instance->DragTrans);
    if (isGameUnlocked()) PlayState::get().currentItemGrid = this;
}

void ItemGrid::onPointerUp(const engine::PointerEvent& event) {
    PointerEvents::onPointerUp(event);
    if (isEmpty()) return;
    engine::GameObject& icon = GetIcon().gameObject();
    // Back under the bar, where it was on screen; the bar fills its slots in its own order
    // whatever order they are drawn in. A dragged icon stays where it was let go, for the
    // drop to take it or for its flight home (letGo); a tapped one sits down at once.
    const engine::Vec3 iconWorld = icon.worldPosition();
    gameObject().setParent(&ItemPack::Instance->gameObject());
    gameObject().setAsLastSibling();
    if (event.dragging) {
        icon.setWorldPosition(iconWorld);
        return;
    }
    icon.setLocalPosition({0, 0, 0});
    icon.setLocalScale(engine::Vec3::one());
}

void ItemGrid::onEndDrag(const engine::PointerEvent& event) {
    PointerEvents::onEndDrag(event);
    playEffect(SoundType::playButton);
    // The drop is a step of its own: whatever it does, the item is let go below. It is let go
    // also when the game was locked under the finger or the slot emptied during the drag:
    // a slot still recorded as held would have its icon follow the finger once unlocked.
    if (isGameUnlocked() && !isEmpty())
        engine::runStep("the drop of " + gameObject().path(),
                        [&] { dropOn(event.objectUnderPointer.get()); });
    letGo();
}

void ItemGrid::dropOn(engine::GameObject* target) {
    if (!target) return;
    PlayState& controller = PlayState::get();
    if (target->compareTag(Constant::InteractionTag) &&
        target->instanceId() == controller.enterId && controller.enterAction) {
        // The reaction reads and takes the held item: this slot is still the held one. It
        // runs as its own step, so a fault in it still clears the registration.
        const std::function<void()> reaction = controller.enterAction;
        engine::runStep("the reaction of " + target->path(), reaction);
        controller.enterAction = nullptr;
        controller.enterId = 0;
    }
    ItemPack& bar = *ItemPack::Instance;
    // The merge slot's own item dropped back on it stays where it is.
    if (target->compareTag(Constant::MergeItem) && bar.mergeItem.get() != this)
        bar.PutInMerge(*prop);
}

void ItemGrid::letGo() {
    engine::GameObject& icon = GetIcon().gameObject();
    if (PlayState::current()) PlayState::current()->currentItemGrid = nullptr;
    if (isEmpty()) {  // taken: the icon is hidden, and waits in place for the next item
        icon.setLocalScale(engine::Vec3::one());
        icon.setLocalPosition({0, 0, 0});
        return;
    }
    // Nothing took it: the player sees it fly back into its slot.
    engine::tween::moveLocal(icon, {0, 0, 0}, kFlyHomeSeconds).ease(engine::Ease::OutCubic);
    engine::tween::scale(icon, 1, kFlyHomeSeconds).ease(engine::Ease::OutCubic);
}

}  // namespace game
