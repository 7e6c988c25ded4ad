#pragma once

#include <functional>

#include "game/base/registered.h"

namespace game {

class Prop;

// The item bar as props and scripted objects put items into it. The bar (ItemPack,
// game/inventory/) is built on the props and registers itself (ItemBar::current() is its
// Instance), so interaction reaches it only through this.
class ItemBar : public Registered<ItemBar> {
public:
    // Puts `prop`'s item into the first empty slot and shows the item-obtained popup, whose
    // tap then runs `backCall`. A full bar shows the bar-full notice and answers false.
    virtual bool PutIn(const Prop& prop, std::function<void()> backCall) = 0;

protected:
    ~ItemBar() = default;
};

}  // namespace game
