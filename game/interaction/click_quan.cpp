/*
 * Runs the fade and the growth over the same time and lets the growth's completion destroy the
 * object, so a ring without an Image still goes away.
 */
#include "game/interaction/click_quan.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace game {

void ClickQuan::start() {
    if (engine::Image* image = getComponent<engine::Image>())
        engine::tween::fade(image, 0, kRingSeconds);
    engine::tween::scale(gameObject(), 1, kRingSeconds).owner(this).onComplete([this] {
        world()->destroy(&gameObject());
    });
}

}  // namespace game
