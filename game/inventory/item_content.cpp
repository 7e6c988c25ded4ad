/*
 * Refreshes one page container's icons from the item table and the current page.
 */
#include "game/inventory/item_content.h"

#include "engine/core/game_object.h"
#include "game/inventory/item_manager.h"

namespace game {

void ItemContent::ChanggeIcon() {
    const int entries = ItemManager::Instance->itemNumAll;
    for (const engine::Ref<ItemIcon>& icon : achevementIcons) {
        icon->ChangeAchievement();
        engine::GameObject& object = icon->gameObject();
        // With 12 icons a page and 30 entries, page 3 covers positions 25 to 36: icons 1 to 6
        // show, 7 to 12 hide.
        if (icon->GetItemId() > entries)
            object.setActive(false);
        else if (!object.activeSelf())
            object.setActive(true);
    }
}

void ItemContent::bind(engine::Binder<ItemContent>& b) {
    b.field("achevementIcons", &ItemContent::achevementIcons)
        .method("ChanggeIcon", &ItemContent::ChanggeIcon);
}

}  // namespace game
