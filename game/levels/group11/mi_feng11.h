#pragma once

#include "engine/core/binder.h"
#include "engine/core/ref.h"
#include "game/interaction/shared_flag_prop.h"

namespace game {

// Chapter 7's swarm of bees on the flowers by the picnic. It breathes from its first frame to
// the end of the level (1.4 s each way), also while hidden. A tap sends the second female
// lead off stung. The fan (item 117) waves three times (1 s each way), the bees fly off to the
// right and she leaves with the flowers: `isOpen` tells the picnic cloth they are two.
class MiFeng11 : public SharedFlagProp<MiFeng11> {
    ENGINE_COMPONENT(MiFeng11, SharedFlagProp<MiFeng11>)
public:
    // `fanMoveCount` when the bees leave: the fan has turned to 70°, back and to 70° again.
    static constexpr int kFanWaved = 4;

    engine::Ref<engine::GameObject> mifeng;  // the bees
    engine::Ref<engine::GameObject> shanzi;  // the fan
    Sprite spNO;                             // stung and fleeing
    bool isOpen = false;                     // the bees have gone

    void PlayAction() override;

    void dong();
    void dong2();
    // Tap on the bees.
    void onClick();
    void shibai();
    void nverhua();
    void shanzi1();
    void shanzi2();
    void zou();
    void nahua();

    static void bind(engine::Binder<MiFeng11>& b);

protected:
    void start() override;

private:
    int fanMoveCount = 0;  // one more on every entry of shanzi1 and of shanzi2
};

}  // namespace game
