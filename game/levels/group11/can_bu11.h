#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 7's picnic cloth. The lunch box (item 116) spreads the picnic: for two once the bees
// have gone (MiFeng11's `isOpen` at the drop), else the second female lead sits down with them
// ("三人野炊"). The wild strawberries (item 118) make the male lead laugh and eat, squashing
// three times (0.3 s each), sit down and, 1.5 s later, feel sick.
class CanBu11 : public BaseProp {
    ENGINE_COMPONENT(CanBu11, BaseProp)
public:
    // `squashCount` when he sits down: squashed to 0.9, back to 1 and to 0.9 again.
    static constexpr int kBerriesEaten = 4;

    Sprite spYES;  // the picnic for two
    Sprite spNO;   // the picnic for three
    Sprite spNO2;  // sick from the berries

    void PlayAction() override;
    void cheng();
    void gua();
    void qian();
    void hou();
    void du();

    static void bind(engine::Binder<CanBu11>& b);

private:
    int squashCount = 0;  // one more on every entry of qian and of hou
};

}  // namespace game
