#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/audio/sound_type.h"
#include "game/interaction/base_prop.h"
#include "game/interaction/object_lists.h"

namespace game {

// A drop target that accepts the one item `id`, configured in scene data. The finger
// entering it registers it (no binding needed); a drop of that item, in this order: plays
// `soundType` when `isVoice`, takes the item out of the bar, shows `showItem`, puts `prop`
// into the bar (when set), lets `showRaycast` take taps and then `hideRaycast` not, hides
// `hideItem`, and with `isDestory` destroys `Object`. Any other item changes nothing.
class SimpleDrag : public BaseProp, public engine::PointerEnterHandler {
    ENGINE_COMPONENT(SimpleDrag, BaseProp)
public:
    ObjectList showItem;
    int id = 0;
    ObjectList hideItem;
    engine::Ref<Prop> prop;
    bool isDestory = false;
    engine::Ref<engine::GameObject> Object;
    ObjectList showRaycast;
    ObjectList hideRaycast;
    SoundType soundType = SoundType::playButton;
    bool isVoice = false;

    void onPointerEnter(const engine::PointerEvent& event) override;
    void PlayAction() override;

    static void bind(engine::Binder<SimpleDrag>& b);
};

}  // namespace game
