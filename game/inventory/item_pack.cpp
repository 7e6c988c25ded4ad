/*
 * Moves items between props, the bar's slots and the merge slot, and runs the bar-full notice. A
 * put-in first records the item in the store, then takes the first empty slot or opens the notice.
 * A merge removes its ingredients and sends the result through the same put-in, so it too is
 * recorded and announced.
 */
#include "game/inventory/item_pack.h"

#include "engine/core/errors.h"
#include "engine/store/store.h"
#include "engine/tween/tweens.h"
#include "game/base/game_state.h"
#include "game/base/play_state.h"
#include "game/inventory/item_manager.h"

namespace game {
namespace {

// The item table holds a merged item's picture this many positions below its id (item 101 at
// position 1).
constexpr int kMergedPictureOffset = 100;

}  // namespace

void ItemPack::awake() {
    Singleton1::awake();
    answerWith<ItemPack>();
    // Slots under the hidden bar may not have been awake when first filled, which is why
    // ItemGrid::GetIcon looks its icon up on demand.
    gameObject().setActive(false);
}

// ---- filling ------------------------------------------------------------------------------

void ItemPack::recordObtained(int id) {
    engine::Store& store = engine::Store::instance();
    const std::string key = ItemManager::obtainedItemKey(id);
    // Without the item record (a play scene started on its own) the store tells.
    const bool obtained =
        ItemManager::Instance ? ItemManager::Instance->ContainsItem(id) : store.hasKey(key);
    if (obtained) return;
    store.setInt(key, 1);
    // ContainsItem rebuilt the list before the key existed, so without another rebuild itemNum
    // would miss this item.
    if (ItemManager::Instance) ItemManager::Instance->UpdateDta();
}

// Recording comes before the slot search, so a full bar still marks the item as obtained. In that
// case backCall is dropped without running.
bool ItemPack::PutIn(const Prop& prop, std::function<void()> backCall) {
    recordObtained(prop.id);
    ItemGrid* slot = firstEmpty();
    if (!slot) {
        OpenTip();
        return false;
    }
    PlayState::get().OpenTipPanel(prop.itemSprite, std::move(backCall));
    slot->PutIn(prop);
    return true;
}

bool ItemPack::PutIn(const Prop& prop, bool isShowTip, std::function<void()> backCall) {
    recordObtained(prop.id);
    ItemGrid* slot = firstEmpty();
    if (!slot) {
        OpenTip();
        invoke([this] { CloseTip(); }, "CloseTip", kQuietTipCloseDelay);
        return false;
    }
    // backCall travels with the popup only; without a popup it does not run.
    if (isShowTip) PlayState::get().OpenTipPanel(prop.itemSprite, std::move(backCall));
    slot->PutIn(prop);
    return true;
}

// Needs currentItemGrid set and holding an item. ItemGrid::onEndDrag provides for this by clearing
// the held slot only after the drop has run.
void ItemPack::PutInMerge(const Prop& prop) {
    ItemGrid& dragged = *PlayState::get().currentItemGrid;
    MergeItemGrid& merge = *mergeItem;
    if (merge.isEmpty()) {
        merge.PutIn(prop);
        // Taking the item away leaves the slot's prop record in place, so `prop`, which refers to
        // it, stays valid.
        dragged.TakeAway();
        return;
    }
    const int waitingId = merge.GetProp()->id;
    const int droppedId = dragged.GetItem()->id();
    // Without a GameState the result is 0, which counts as no pair.
    const int mergedId =
        GameState::current() ? GameState::current()->MergeResult(waitingId, droppedId) : 0;
    if (mergedId <= 0) return;  // not a pair: both stay where they are
    // Looked up before anything leaves the bar, so a result without a picture in the table
    // abandons the merge with both items still there.
    Prop merged;
    merged.id = mergedId;
    // Merged id 113 reads position 113 - 100 = 13; a position outside the table is a data error.
    merged.itemSprite = ItemManager::Instance->GetSpItem(mergedId - kMergedPictureOffset);
    RemveItem(droppedId);
    RemveItem(waitingId);  // normally in no bar slot: it left the bar for the merge slot
    // Removing the dropped item has freed a slot, so even a bar that was full has room for the
    // result. The popup also brings the bar back if the removals emptied and hid it.
    PutIn(merged, nullptr);
    merge.TakeAway();
}

// ---- the bar-full notice ------------------------------------------------------------------

void ItemPack::OpenTip() {
    if (isShow) return;
    engine::GameObject& notice = *tip;
    // Set before the growth starts and cleared only when the shrink ends, so repeated calls cannot
    // restart the animation in between.
    isShow = true;
    notice.setLocalScale({0, 0, 0});
    notice.setActive(true);
    engine::tween::scale(notice, 1, kTipGrowSeconds).owner(this).onComplete([this] { CloseTip(); });
}

void ItemPack::CloseTip() {
    // The stay is the delay of this tween, so the notice remains up for that long after the call.
    engine::tween::scale(tip, 0, kTipShrinkSeconds)
        .delay(kTipStaySeconds)
        .owner(this)
        .onComplete([this] {
            isShow = false;
            tip->setActive(false);
        });
}

// ---- looking and taking -------------------------------------------------------------------

ItemGrid* ItemPack::firstEmpty() const {
    // Unset references in the scene's list are skipped.
    for (const auto& slot : itemGrids)
        if (slot && slot->isEmpty()) return slot.get();
    return nullptr;
}

ItemGrid* ItemPack::firstHolding(int id) const {
    for (const auto& slot : itemGrids)
        if (slot && !slot->isEmpty() && slot->GetItem()->id() == id) return slot.get();
    return nullptr;
}

bool ItemPack::HaveItem() const {
    for (const auto& slot : itemGrids)
        if (slot && !slot->isEmpty()) return true;
    return false;
}

bool ItemPack::ItemPackNnm() const {
    return firstEmpty() != nullptr;
}

int ItemPack::HaveItemNum(int id) const {
    int count = 0;
    for (const auto& slot : itemGrids)
        if (slot && !slot->isEmpty() && slot->GetItem()->id() == id) ++count;
    return count;
}

bool ItemPack::IsContainsItem(int id) const {
    // Id 0 stands for no item, so it is refused before the search.
    return id != 0 && firstHolding(id);
}

bool ItemPack::IsContainsItem(const std::string& itemName, const Prop& prop) {
    if (itemName.empty()) return false;
    for (const auto& slot : itemGrids) {
        if (slot && slot->Contains(itemName)) {
            // Emptying the match first guarantees room for `prop`, which goes to the first empty
            // slot, not necessarily this one: with slot 1 free and the match in slot 3, it lands
            // in slot 1.
            slot->TakeAway();
            PutIn(prop, nullptr);
            return true;
        }
    }
    return false;
}

void ItemPack::RemveItem(int id) {
    if (ItemGrid* slot = firstHolding(id)) slot->TakeAway();
}

// Each round empties the slot it found, so the search moves on until no slot holds the id.
void ItemPack::RemveAllItem(int id) {
    while (ItemGrid* slot = firstHolding(id)) slot->TakeAway();
}

void ItemPack::bind(engine::Binder<ItemPack>& b) {
    b.field("itemGrids", &ItemPack::itemGrids)
        .field("mergeItem", &ItemPack::mergeItem)
        .field("DragTrans", &ItemPack::DragTrans)
        .field("tip", &ItemPack::tip)
        .method("OpenTip", &ItemPack::OpenTip);
}

}  // namespace game
