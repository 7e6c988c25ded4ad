#pragma once

#include "game/inventory/item_grid.h"

namespace game {

// The merge slot of the item bar (tagged "MergeItem"; the bar's slot area is tagged
// "NormalItem"). An item dropped on it waits there; a second item dropped on it merges with
// the first when the merge table lists the pair (ItemPack::PutInMerge). Its item can be
// dragged like any other: onto a scripted object, or back onto the bar.
class MergeItemGrid : public ItemGrid {
    ENGINE_COMPONENT(MergeItemGrid, ItemGrid)
public:
    // A slot's end of drag, then: released over the bar, the item goes back into the first
    // free bar slot; with the bar full it stays here and the bar-full notice shows.
    void onEndDrag(const engine::PointerEvent& event) override;
};

}  // namespace game
