#pragma once

#include <memory>
#include <optional>

#include "game/base/item.h"

namespace game {

class Prop;  // the pickable object, game/interaction/prop.h

// An item-bar slot as props and scripted objects handle the one being dragged (ItemGrid,
// game/inventory/, is one; the play state hands it out as heldSlot()).
class ItemSlot {
public:
    virtual bool isEmpty() const = 0;
    virtual const Item* GetItem() const = 0;
    // Empties the slot and answers what it held.
    virtual std::optional<Item> TakeAway() = 0;
    // The record of the prop the slot was last filled from, or none.
    virtual const std::shared_ptr<const Prop>& GetProp() const = 0;

protected:
    ~ItemSlot() = default;
};

}  // namespace game
