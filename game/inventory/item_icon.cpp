/*
 * Ties one icon to an entry of the item table. The icon's own number and the page shared in
 * ItemManager give a table position; that entry supplies the picture, and its id decides whether
 * the icon is covered. Cover and button change together, and a tap opens the position worked out
 * by the last refresh.
 */
#include "game/inventory/item_icon.h"

#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "game/inventory/item_manager.h"

namespace game {

void ItemIcon::start() {
    ChangeAchievement();
}

engine::Button& ItemIcon::button() {
    if (!btn) btn = getComponent<engine::Button>();
    if (!btn)
        throw engine::DataError("the item gallery icon " + gameObject().path() + " has no Button");
    return *btn;
}

// The number is read from the object's name once, with 0 meaning not read yet. "Item3" on page 2
// gives 3 + (2 - 1) * 12 = 15.
int ItemIcon::GetItemId() {
    if (startId == 0) startId = GalleryPanel::iconNumber(gameObject(), kNameWord);
    return startId + (ItemManager::Instance->currentPage - 1) * ItemManager::kIconsPerPage;
}

void ItemIcon::ChangeAchievement() {
    ItemManager& record = *ItemManager::Instance;
    currentItemId = GetItemId();
    if (currentItemId > record.itemNumAll) return;  // the page hides this icon
    image->picture = record.GetSpItem(currentItemId);
    // Obtained items are recorded by id, so the position is turned into the entry's id first.
    if (record.ContainsItem(record.GetItemId(currentItemId)))
        OpenItem();
    else
        CloseItem();
}

void ItemIcon::OpenItem() {
    button().interactable = true;
    question->setActive(false);
}

void ItemIcon::CloseItem() {
    button().interactable = false;
    question->setActive(true);
}

void ItemIcon::Show() {
    itemPanel->ShowBigImage(currentItemId);
    itemPanel->ShowItemName(currentItemId);
}

void ItemIcon::bind(engine::Binder<ItemIcon>& b) {
    b.field("image", &ItemIcon::image)
        .field("question", &ItemIcon::question)
        .field("itemPanel", &ItemIcon::itemPanel)
        .method("ChangeAchievement", &ItemIcon::ChangeAchievement)
        .method("OpenItem", &ItemIcon::OpenItem)
        .method("CloseItem", &ItemIcon::CloseItem)
        .method("Show", &ItemIcon::Show);
}

}  // namespace game
