#pragma once

#include <vector>

#include "engine/core/binder.h"
#include "game/inventory/item_icon.h"

namespace game {

// One page container of the item gallery with its 12 icons.
class ItemContent : public engine::Component {
    ENGINE_COMPONENT(ItemContent, engine::Component)
public:
    std::vector<engine::Ref<ItemIcon>> achevementIcons;

    // Each icon shows its item of the current page; icons past the end of the table hide.
    void ChanggeIcon();

    static void bind(engine::Binder<ItemContent>& b);
};

}  // namespace game
