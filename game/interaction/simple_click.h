#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/interaction/base_prop.h"
#include "game/interaction/object_lists.h"

namespace game {

// A tap that gives an item and shows and hides objects, configured in scene data. While the
// game is unlocked a tap, in this order: puts `prop` into the bar (when set; a full bar just
// shows its notice), shows `showItems`, lets `showRaycasts` take taps and then `hideRaycasts`
// not, hides `hideItems`, and with `isDestory` destroys `obj` (else its own object).
class SimpleClick : public BaseProp, public engine::PointerClickHandler {
    ENGINE_COMPONENT(SimpleClick, BaseProp)
public:
    ObjectList showItems;
    ObjectList hideItems;
    engine::Ref<engine::GameObject> obj;
    bool isDestory = false;
    engine::Ref<Prop> prop;
    ObjectList hideRaycasts;
    ObjectList showRaycasts;

    void onPointerClick(const engine::PointerEvent& event) override;

    static void bind(engine::Binder<SimpleClick>& b);
};

}  // namespace game
