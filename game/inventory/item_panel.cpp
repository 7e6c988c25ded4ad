/*
 * Supplies the paged gallery with the item table's pages, pictures and counts. Page state lives in
 * ItemManager, where the icons read it too, so panel and icons agree on the page shown.
 */
#include "game/inventory/item_panel.h"

#include <string>

#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "game/achievements/ending_texts.h"
#include "game/inventory/item_content.h"
#include "game/inventory/item_manager.h"

namespace game {

// Answers a reference, so a page change made through it reaches ItemIcon::GetItemId.
int& ItemPanel::currentPage() const {
    return ItemManager::Instance->currentPage;
}

int ItemPanel::maxPage() const {
    return ItemManager::Instance->maxPage;
}

void ItemPanel::refreshContent(engine::GameObject& content) {
    ItemContent* page = content.getComponent<ItemContent>();
    if (!page) throw engine::DataError(content.path() + " has no ItemContent");
    page->ChanggeIcon();
}

std::shared_ptr<engine::Picture> ItemPanel::pictureAt(int position) const {
    return ItemManager::Instance->GetSpItem(position);
}

void ItemPanel::writeFoundCount() {
    const ItemManager& record = *ItemManager::Instance;
    // Both numbers are as of ItemManager's last update; this does not reread the store.
    ItemNum->text = std::to_string(record.itemNum) + "/" + std::to_string(record.itemNumAll);
}

void ItemPanel::ShowItemName(int position) {
    // The label is optional. The name is looked up by the entry's id, not by its position.
    if (previewName) previewName->text = itemName(ItemManager::Instance->GetItemId(position));
}

void ItemPanel::bind(engine::Binder<ItemPanel>& b) {
    b.field("ItemNum", &ItemPanel::ItemNum).field("previewName", &ItemPanel::previewName);
}

}  // namespace game
