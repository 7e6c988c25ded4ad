/*
 * Starts linear tweens on scene objects and leaves the follow-up to their completion callbacks, so
 * objects are shown, hidden or made tappable only when the tween ends. The unlock test is made at
 * the start alone: a lock that comes during the tween does not hold back the completion.
 */
#include "game/interaction/simple_animation.h"

#include "engine/core/errors.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/interaction/play_helpers.h"

namespace game {

// A scene value of 0 or -2 becomes 1, while 0.5 stays, so neither tween is given a zero or
// negative duration.
void SimpleAnimation::useDefaultTimer() {
    if (timer <= 0) timer = kDefaultSeconds;  // kept for the next run
}

void SimpleAnimation::Move() {
    if (!isGameUnlocked()) return;
    useDefaultTimer();
    // The callback captures `this`; owner(this) has the completion skipped once this component's
    // object is gone.
    engine::tween::moveWorld(moveTransform, pos->worldPosition(), timer)
        .ease(engine::Ease::Linear)
        .owner(this)
        .onComplete([this] {
            showAll(showItems);
            hitTestOnAll(showItemRay);
            // Off runs after on, and hiding after showing, so an object listed in both ends up
            // deaf or hidden.
            hitTestOffAll(hideItemRay);
            hideAll(hideItems);
        });
}

void SimpleAnimation::Fade() {
    if (!isGameUnlocked()) return;
    useDefaultTimer();
    engine::Image* image = pos->getComponent<engine::Image>();
    if (!image)
        throw engine::DataError("SimpleAnimation: " + pos->path() + " has no Image to fade");
    engine::tween::fade(image, 0, timer).ease(engine::Ease::Linear).owner(this).onComplete([this] {
        pos->setActive(false);
    });
}

void SimpleAnimation::bind(engine::Binder<SimpleAnimation>& b) {
    b.field("pos", &SimpleAnimation::pos)
        .field("timer", &SimpleAnimation::timer)
        .field("showItems", &SimpleAnimation::showItems)
        .field("hideItems", &SimpleAnimation::hideItems)
        .field("hideItemRay", &SimpleAnimation::hideItemRay)
        .field("showItemRay", &SimpleAnimation::showItemRay)
        .field("moveTransform", &SimpleAnimation::moveTransform)
        .method("Move", &SimpleAnimation::Move)
        .method("Fade", &SimpleAnimation::Fade);
}

}  // namespace game
