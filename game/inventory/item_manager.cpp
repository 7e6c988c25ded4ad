/*
 * Copies the first item table, derives the gallery's paging from it, and matches its ids against
 * the store. The obtained list is a cache of the store, rebuilt in full on each update. Lookups by
 * position are 1-based, while obtained checks take the entry's id.
 */
#include "game/inventory/item_manager.h"

#include <algorithm>
#include <string>

#include "engine/store/store.h"
#include "game/base/table_entries.h"

namespace game {

void ItemManager::awake() {
    Singleton1::awake();
    Init();
}

void ItemManager::Init() {
    currentPage = 1;
    _itemGrounp = {};  // stays without a table when first() finds none
    _itemGrounp = itemDataAll.first();
    logFirstEntryWithoutPicture(_itemGrounp.itemGrounp);
    const int entries = int(_itemGrounp.itemGrounp.size());
    // Rounds up: 12 entries give 11 / 12 + 1 = 1 page and 13 give 2; with none, -1 / 12 truncates
    // to 0, leaving 1.
    maxPage = (entries - 1) / kIconsPerPage + 1;  // an empty table still shows one page
    itemNumAll = entries;
    UpdateDta();
}

void ItemManager::UpdateDta() {
    haveItem.clear();
    itemNum = 0;
    engine::Store& store = engine::Store::instance();
    for (const ItemData& entry : _itemGrounp.itemGrounp) {
        // The key's presence alone decides; its value is not read.
        if (store.hasKey(obtainedItemKey(entry.id))) {
            haveItem.push_back(entry.id);
            ++itemNum;
        }
    }
}

std::string ItemManager::obtainedItemKey(int id) {
    return "Item" + std::to_string(id);
}

// An id outside the table answers false even when its key is stored.
bool ItemManager::ContainsItem(int id) {
    UpdateDta();
    return std::find(haveItem.begin(), haveItem.end(), id) != haveItem.end();
}

int ItemManager::GetItemId(int position) const {
    return entryAtPosition(_itemGrounp.itemGrounp, position, "the item table").id;
}

std::shared_ptr<engine::Picture> ItemManager::GetSpItem(int position) const {
    return entryAtPosition(itemDataAll.first().itemGrounp, position, "the item table").sprite;
}

void ItemManager::bind(engine::Binder<ItemManager>& b) {
    b.field("itemDataAll", &ItemManager::itemDataAll)
        .method("Init", &ItemManager::Init)
        .method("UpdateDta", &ItemManager::UpdateDta);
}

}  // namespace game
