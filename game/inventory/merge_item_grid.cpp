/*
 * Runs the slot's ordinary end of drag first, then hands an item still held here to the bar if it
 * was released there.
 */
#include "game/inventory/merge_item_grid.h"

#include "game/base/constant.h"
#include "game/inventory/item_pack.h"

namespace game {

void MergeItemGrid::onEndDrag(const engine::PointerEvent& event) {
    ItemGrid::onEndDrag(event);
    const engine::GameObject* target = event.objectUnderPointer.get();
    if (isEmpty() || !target || !target->compareTag(Constant::NormalItem)) return;
    // The slot is emptied only once PutIn reports success, so a refused item stays here.
    if (ItemPack::Instance->PutIn(*GetProp(), false, nullptr)) TakeAway();
}

}  // namespace game
