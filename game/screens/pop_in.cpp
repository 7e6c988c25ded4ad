/*
 * Opens a panel with a growing tween and leaves the darkening of its backdrop to the tween's
 * completion.
 */
#include "game/screens/pop_in.h"

#include "engine/core/errors.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace game {

void popIn(engine::GameObject& panel, engine::Component& owner) {
    engine::Image* backdrop = panel.getComponent<engine::Image>();
    if (!backdrop) throw engine::DataError(panel.path() + " has no backdrop Image to pop in over");
    // Scale and colour are set before the panel is activated, so it never appears at full size or
    // with the backdrop still dark from last time.
    panel.setLocalScale({0, 0, 0});
    backdrop->color = {0, 0, 0, 0};
    panel.setActive(true);
    engine::tween::scale(panel, 1, kPopInSeconds)
        .owner(&owner)
        .onComplete([backdrop = engine::Ref<engine::Image>(backdrop)] {
            backdrop->color = {0, 0, 0, kPopInBackdropOpacity};
        });
}

}  // namespace game
