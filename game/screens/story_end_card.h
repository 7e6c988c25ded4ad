#pragma once

#include "engine/core/binder.h"
#include "engine/ui/text.h"

namespace game {

// The last card of the story, shown after the closing sequence that follows the first win of
// the last chapter: it thanks the player, counts the endings found against all of them, and
// leads to the achievement gallery or back to level selection.
class StoryEndCard : public engine::Component {
    ENGINE_COMPONENT(StoryEndCard, engine::Component)
public:
    engine::Ref<engine::Text> foundCount;  // "found/all", written each time the card shows

    // Level selection with the achievement gallery open on it.
    void OnGalleryBtn();
    // Level selection.
    void OnHomeBtn();

    static void bind(engine::Binder<StoryEndCard>& b);

protected:
    void onEnable() override;
};

}  // namespace game
