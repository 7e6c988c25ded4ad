/*
 * Reads the state of the running play scene and of the store into slot pointers and short texts,
 * for checks and failure messages. The scene is reached through the Instance references of
 * ItemPack and UIGameManager, looked up anew on each call, so a call before the scene exists gives
 * an empty or "none" answer. slotHolding and describeBar both walk the list barSlots builds.
 */
#include "game/scenario/play_state.h"

#include <cstdint>
#include <limits>

#include "engine/store/store.h"
#include "game/core/ui_game_manager.h"
#include "game/inventory/item_pack.h"
#include "game/scenario/scene_query.h"

namespace game {

std::vector<ItemGrid*> barSlots() {
    std::vector<ItemGrid*> slots;
    ItemPack* bar = ItemPack::Instance.get();
    if (!bar) return slots;
    for (const auto& slot : bar->itemGrids)
        if (slot) slots.push_back(slot.get());
    // Coming last, the merge slot is found by slotHolding only when no ordinary slot holds the
    // same item.
    if (bar->mergeItem) slots.push_back(bar->mergeItem.get());
    return slots;
}

ItemGrid* slotHolding(int id) {
    for (ItemGrid* slot : barSlots())
        if (const Item* item = slot->GetItem(); item && item->id() == id) return slot;
    return nullptr;
}

std::string describeBar() {
    if (!ItemPack::Instance) return "there is no item bar";
    std::string ids;
    for (ItemGrid* slot : barSlots())
        if (const Item* item = slot->GetItem())
            ids += (ids.empty() ? "" : ", ") + std::to_string(item->id());
    return ids.empty() ? "the bar is empty" : "the bar holds " + ids;
}

std::string shownPanel() {
    const UIGameManager* controller = UIGameManager::Instance.get();
    if (!controller) return "none";
    // A panel the controller does not have counts as not shown.
    const bool success = controller->SuccessPanel && isShown(*controller->SuccessPanel);
    const bool failure = controller->FailedPanel && isShown(*controller->FailedPanel);
    if (success && failure) return "both";
    return success ? "success" : failure ? "failure" : "none";
}

std::string describeStored(const std::string& key) {
    engine::Store& store = engine::Store::instance();
    if (!store.hasKey(key)) return "absent";
    // An integer reads the same whatever the default; a text reads as either default.
    const int32_t low = store.getInt(key, std::numeric_limits<int32_t>::min());
    // With 4 stored both reads give 4; with the text CN they give the two opposite limits, which
    // differ.
    const int32_t high = store.getInt(key, std::numeric_limits<int32_t>::max());
    if (low == high) return std::to_string(low);
    // The quotes tell the text "4" from the integer 4; storedValueIs compares against this exact
    // form.
    return "\"" + store.getString(key) + "\"";
}

}  // namespace game
