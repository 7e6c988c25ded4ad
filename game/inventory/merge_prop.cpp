/*
 * Handles the tap on a prop that is either picked up as itself or exchanged for another item,
 * depending on what the bar holds.
 */
#include "game/inventory/merge_prop.h"

#include "game/interaction/play_helpers.h"
#include "game/inventory/item_pack.h"

namespace game {

void MergeProp::onPointerClick(const engine::PointerEvent&) {
    if (propType != PropType::PICK || !isGameUnlocked()) return;
    playEffect(SoundType::playButton);
    ItemPack& bar = *ItemPack::Instance;
    for (int ingredient : idGrounp) {
        // The first missing ingredient decides; with a full bar the prop then stays in the scene.
        if (!bar.IsContainsItem(ingredient)) {
            if (bar.PutIn(*this, nullptr)) destroyTaken();
            return;
        }
    }
    // Checked before the ingredients leave, so a missing result takes nothing away.
    const Prop& given = *mergeProp;
    for (int ingredient : idGrounp) bar.RemveItem(ingredient);
    // This prop's own id counts as obtained although it never enters the bar.
    bar.recordObtained(id);
    bar.PutIn(given, nullptr);
    destroyTaken();
}

void MergeProp::bind(engine::Binder<MergeProp>& b) {
    b.field("idGrounp", &MergeProp::idGrounp).field("mergeProp", &MergeProp::mergeProp);
}

}  // namespace game
