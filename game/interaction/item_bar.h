#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "game/base/item.h"
#include "game/base/registered.h"

namespace game {

class Prop;

// An item-bar slot as props and scripted objects handle the one being dragged (ItemGrid,
// game/inventory/, is one).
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

// The item bar as props and scripted objects use it: an item goes in, and the slot being
// dragged is theirs to read and empty. The bar (ItemPack, game/inventory/) is built on the
// props and registers itself for the play scene's life, so interaction reaches it only
// through this.
class ItemBar : public Registered<ItemBar> {
public:
    // Puts `prop`'s item into the first empty slot and shows the item-obtained popup, whose
    // tap then runs `backCall`. A full bar shows the bar-full notice and answers false.
    virtual bool PutIn(const Prop& prop, std::function<void()> backCall) = 0;
    // The slot being dragged (the play state's currentItemGrid), or none.
    virtual ItemSlot* heldSlot() const = 0;

protected:
    ~ItemBar() = default;
};

}  // namespace game
