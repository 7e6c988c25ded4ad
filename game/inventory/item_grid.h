#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/input/pointer_events.h"
#include "engine/ui/image.h"
#include "game/base/item.h"
#include "game/base/item_slot.h"
#include "game/interaction/prop.h"

namespace game {

// One slot of the item bar. The player presses it, drags the item out (the icon, its child
// "icon", follows the finger) and releases it over a scene object: over the scripted object
// the finger entered last, that object's reaction runs; over the merge slot, the item goes
// there (see ItemPack::PutInMerge).
//
// Like PointerEvents, which it extends, it runs the operations bound in scene data first,
// then its own handling; drag movements reach the bound operations only while the slot holds
// an item. The slot's object needs an Image that takes the press; the icon lets the pointer
// through (ItemGrid turns its hitTest off), so the finger enters what lies under it.
class ItemGrid : public engine::PointerEvents, public ItemSlot {
    ENGINE_COMPONENT(ItemGrid, engine::PointerEvents)
public:
    // A pressed item's icon pops up this far above its slot, in world units (57.6 canvas
    // units); while it is dragged the play controller keeps it above the finger instead.
    static constexpr float kPressedIconLift = 0.3f;
    // A dragged icon is drawn this much larger than in its slot.
    static constexpr float kDraggedIconScale = 1.5f;
    // An item that nothing takes flies back into its slot in this many seconds.
    static constexpr float kFlyHomeSeconds = 0.25f;

    bool isEmpty() const override { return !_item; }

    // Fills the slot with `prop`'s item and picture. A slot already holding an item logs
    // "道具格子无空位！" and takes the new one all the same; the bar fills empty slots only.
    ItemGrid& PutIn(const Prop& prop);
    // Empties the slot and answers what it held; the record of the prop it came from stays
    // until the slot is filled again. The whole bar hides once nothing is left in it.
    std::optional<Item> TakeAway() override;
    // The held item's name is `name`; false for an empty slot.
    bool Contains(const std::string& name) const;

    const Item* GetItem() const override { return _item ? &*_item : nullptr; }
    // The slot's icon image; a slot without one is a data error.
    engine::Image& GetIcon();
    // The record of the prop the slot was last filled from, or none.
    const std::shared_ptr<const Prop>& GetProp() const override { return prop; }

    void onPointerDown(const engine::PointerEvent& event) override;
    void onBeginDrag(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override;

protected:
    void awake() override;

private:
    // No item held any more, and the icon back in its slot at its own size: at once when the
    // item was taken, in a short flight when it is still the slot's.
    void letGo();
    // The drop of the held item on the object under the finger at release.
    void dropOn(engine::GameObject* target);

    std::optional<Item> _item;
    std::shared_ptr<const Prop> prop;
    engine::Ref<engine::Image> _icon;
};

}  // namespace game
