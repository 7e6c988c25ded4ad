/*
 * Runs a one-shot tap ring: start reads the busy state once, launches a fade and a scale together,
 * and the scale's completion destroys the object.
 */
#include "game/interaction/click_quan.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/base/play_state.h"

namespace game {

void ClickQuan::start() {
    const bool busy = PlayState::current() && PlayState::current()->isBusy();
    const float seconds = busy ? kBusyRingSeconds : kRingSeconds;
    engine::Image* image = getComponent<engine::Image>();
    if (image && busy) image->color = kBusyTint;
    if (image) engine::tween::fade(image, 0, seconds);
    // The shrink must begin at full size, while the template's scale is where the normal ring
    // starts growing.
    if (busy) gameObject().setLocalScale({1, 1, 1});
    engine::tween::scale(gameObject(), busy ? kBusyRingEndScale : 1, seconds)
        .owner(this)
        .onComplete([this] { world()->destroy(&gameObject()); });
}

}  // namespace game
