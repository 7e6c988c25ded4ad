#pragma once

#include "engine/core/binder.h"
#include "game/interaction/object_lists.h"

namespace game {

// A move or a fade bound to a tap or a button, configured in scene data; each runs only
// while the game is unlocked, over `timer` seconds (1 when the scene gives none), linear,
// and can run again from wherever the object then is.
class SimpleAnimation : public engine::Component {
    ENGINE_COMPONENT(SimpleAnimation, engine::Component)
public:
    static constexpr float kDefaultSeconds = 1;

    engine::Ref<engine::GameObject> pos;  // where Move goes; what Fade fades
    float timer = 0;                      // seconds; 0 or less means kDefaultSeconds
    ObjectList showItems;
    ObjectList hideItems;
    ObjectList hideItemRay;
    ObjectList showItemRay;
    engine::Ref<engine::GameObject> moveTransform;  // what Move moves

    // Moves `moveTransform` to the world position of `pos`; then shows `showItems`, lets
    // `showItemRay` take taps and then `hideItemRay` not, and hides `hideItems`.
    void Move();
    // Fades the image of `pos` out, then hides `pos`.
    void Fade();

    static void bind(engine::Binder<SimpleAnimation>& b);

private:
    void useDefaultTimer();
};

}  // namespace game
