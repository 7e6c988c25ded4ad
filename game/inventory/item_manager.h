#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/binder.h"
#include "engine/resources/picture.h"
#include "game/base/singleton1.h"
#include "game/inventory/item_data_all.h"
#include "game/inventory/item_grounp.h"

namespace game {

// Game-wide answer to "which items has this player ever obtained", from the store: the key
// "Item" + id (for id 113, "Item113") is written the first time the item enters the bar and is
// never removed. Also holds the item table and the paging of the item gallery. Lives in the
// boot scene and persists; Init runs after registration and again on a language change.
class ItemManager : public Singleton1<ItemManager> {
    ENGINE_COMPONENT(ItemManager, Singleton1<ItemManager>)
public:
    static constexpr int kIconsPerPage = 12;  // item gallery icons on one page

    // The store key recording that the item was obtained: "Item" + id in decimal.
    static std::string obtainedItemKey(int id);

    // Scene data: the item table's data path.
    ItemDataAll itemDataAll;

    // Ids of the table's entries obtained at least once, in table order.
    std::vector<int> haveItem;
    int currentPage = 1;  // item gallery page, from 1
    int maxPage = 0;      // gallery pages, set by Init
    int itemNum = 0;      // entries obtained (size of haveItem)
    int itemNumAll = 0;   // entries in the table

    // Takes the first table into use (a data error when there is none, leaving the manager
    // without a table), sets the page counts and reads the store.
    void Init();
    // Rebuilds haveItem and itemNum from the store. An obtained id without a table entry is
    // never counted.
    void UpdateDta();
    // Whether the item has ever been obtained; reads the store afresh, so a key written a
    // moment ago is seen.
    bool ContainsItem(int id);
    // Id and picture of the table entry at 1-based `position`; any other position is a data
    // error.
    int GetItemId(int position) const;
    std::shared_ptr<engine::Picture> GetSpItem(int position) const;

    static void bind(engine::Binder<ItemManager>& b);

protected:
    void awake() override;

private:
    ItemGrounp _itemGrounp;  // the table in use: the first of itemDataAll
};

}  // namespace game
