#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/binder.h"
#include "game/base/singleton1.h"
#include "game/interaction/item_bar.h"
#include "game/interaction/prop.h"
#include "game/inventory/item_grid.h"
#include "game/inventory/merge_item_grid.h"

namespace game {

// The item bar of the play scene, one per load of "StageHall": the slots that hold what the
// player has picked up in this level, the merge slot, and the bar-full notice. It hides itself
// when it first becomes active, so every level starts with it hidden and empty; the
// item-obtained popup shows it again.
//
// Scene data: "itemGrids" (the slots, in fill order: a new item goes into the first empty
// one, whatever order they are drawn in), "mergeItem" (the merge slot, not one of them),
// "DragTrans" (a layer above the scene that a dragged slot moves under) and "tip" (the
// bar-full notice). It registers itself as the props' ItemBar.
class ItemPack : public Singleton1<ItemPack>, public ItemBar {
    ENGINE_COMPONENT(ItemPack, Singleton1<ItemPack>)
public:
    // The bar-full notice grows in, stays, and shrinks away: 2.5 s on screen in all.
    static constexpr float kTipGrowSeconds = 0.5f;
    static constexpr float kTipStaySeconds = 1.5f;
    static constexpr float kTipShrinkSeconds = 0.5f;
    // A put-in without the popup also asks the notice to close after this long, in seconds.
    static constexpr float kQuietTipCloseDelay = 1;

    std::vector<engine::Ref<ItemGrid>> itemGrids;
    engine::Ref<MergeItemGrid> mergeItem;
    engine::Ref<engine::GameObject> DragTrans;
    engine::Ref<engine::GameObject> tip;

    // Puts `prop`'s item into the first empty slot and shows the item-obtained popup, whose
    // tap then runs `backCall`. A full bar shows the bar-full notice and answers false. The
    // item counts as obtained ("Item" + id in the store) either way.
    bool PutIn(const Prop& prop, std::function<void()> backCall) override;
    // The same with the popup only when `isShowTip`; a full bar's notice closes sooner.
    bool PutIn(const Prop& prop, bool isShowTip, std::function<void()> backCall);
    // The held slot (the play controller's currentItemGrid, whose record `prop` is) dropped
    // on the merge slot: into the empty merge slot, or merged with what it holds when the
    // merge table lists the pair, or else nothing.
    void PutInMerge(const Prop& prop);
    // Stores the obtained-item key "Item" + id the first time the item is obtained.
    void recordObtained(int id);

    // The bar-full notice; opening it while it is on screen changes nothing.
    void OpenTip();
    void CloseTip();

    bool HaveItem() const;     // some slot holds an item
    bool ItemPackNnm() const;  // some slot is free
    int HaveItemNum(int id) const;
    // Some slot holds the item `id` (never id 0).
    bool IsContainsItem(int id) const;
    // Swaps: the first slot holding an item named `itemName` is emptied and `prop` goes into
    // the bar. False, changing nothing, for an empty name or when no slot matches.
    bool IsContainsItem(const std::string& itemName, const Prop& prop);
    // Empties the first slot holding `id` / every slot holding it.
    void RemveItem(int id);
    void RemveAllItem(int id);

    static void bind(engine::Binder<ItemPack>& b);

protected:
    void awake() override;

private:
    ItemGrid* firstEmpty() const;
    ItemGrid* firstHolding(int id) const;

    bool isShow = false;  // the bar-full notice is on screen
};

}  // namespace game
