#pragma once

#include "engine/core/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/inventory/item_panel.h"

namespace game {

// One icon of the item gallery. Its object is named "Item" + its number on the page (1..12)
// and carries the Button bound to Show; it shows the item at that place of the current page,
// under a question mark, and deaf to taps, until the player has obtained it once.
class ItemIcon : public engine::Component {
    ENGINE_COMPONENT(ItemIcon, engine::Component)
public:
    static constexpr const char* kNameWord = "Item";

    engine::Ref<engine::Image> image;          // the item's picture
    engine::Ref<engine::GameObject> question;  // the question-mark cover
    engine::Ref<ItemPanel> itemPanel;          // the gallery

    // Shows the item of this icon's place on the current page (nothing past the table's end),
    // covered or not.
    void ChangeAchievement();
    // The 1-based table position of this icon on the current page.
    int GetItemId();
    void OpenItem();   // obtained: uncovered, takes taps
    void CloseItem();  // not obtained: covered, ignores taps
    // The large view of this icon's item.
    void Show();

    static void bind(engine::Binder<ItemIcon>& b);

protected:
    void start() override;

private:
    // The icon's own Button, taken the first time it is needed: the gallery refreshes its
    // icons when it opens, before they have started.
    engine::Button& button();

    int currentItemId = 0;  // the table position shown
    int startId = 0;        // number on the page, from the object's name
    engine::Ref<engine::Button> btn;
};

}  // namespace game
