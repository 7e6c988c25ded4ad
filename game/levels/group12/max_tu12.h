#pragma once

#include "engine/core/binder.h"
#include "engine/core/ref.h"
#include "game/interaction/shared_flag_prop.h"

namespace game {

// Chapter 8's big rabbit, sitting on the male lead's phone. It breathes from its first frame to
// the end of the level (2 s each way), also while hidden. The tongs (item 120) make it bite
// the phone in two, 1.5 s to the failure; the carrot (item 122) sends it off munching, and
// `isOpen` lets the phone be taken back.
//
// Its first-activation step starts the breathing only and does not tag the object, so the
// scene data tags it "Interaction" for drops to reach it.
class MaxTu12 : public SharedFlagProp<MaxTu12> {
    ENGINE_COMPONENT(MaxTu12, SharedFlagProp<MaxTu12>)
public:
    engine::Ref<engine::GameObject> Maxtu;  // the big rabbit
    bool isOpen = false;                    // the rabbit has eaten
    Sprite spNO;                            // the phone bitten in two

    void PlayAction() override;

    void dong();
    void dong2();
    void tao();
    void bai();
    void chi();

    static void bind(engine::Binder<MaxTu12>& b);

protected:
    void start() override;
};

}  // namespace game
