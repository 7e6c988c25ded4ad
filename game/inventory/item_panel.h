#pragma once

#include <memory>

#include "engine/core/binder.h"
#include "engine/ui/text.h"
#include "game/achievements/gallery_panel.h"

namespace game {

// The item gallery: every entry of the item table on pages of 12, the items the player has
// ever obtained with their picture (tapped: the large view), the others under a question mark
// that takes no tap. Pages come from ItemManager.
class ItemPanel : public GalleryPanel {
    ENGINE_COMPONENT(ItemPanel, GalleryPanel)
public:
    engine::Ref<engine::Text> ItemNum;      // obtained-count label: "obtained/all"
    engine::Ref<engine::Text> previewName;  // the preview's label: the name of the item shown

    // The name of the item at 1-based table `position` under its picture in the preview.
    void ShowItemName(int position);

    static void bind(engine::Binder<ItemPanel>& b);

protected:
    int& currentPage() const override;
    int maxPage() const override;
    void refreshContent(engine::GameObject& content) override;
    std::shared_ptr<engine::Picture> pictureAt(int position) const override;
    void writeFoundCount() override;
};

}  // namespace game
