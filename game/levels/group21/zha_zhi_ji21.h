#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// The juicer of scene group 21. A tomato (item 158) or an orange (item 159) makes it hop
// twice (1.4 s); what comes out depends on the female lead's look at the drop: tomato or
// orange juice with her beret, black juice in the maid outfit, and as she is the juicer
// breaks. Every juice made counts as a step for NvZhu21, whether or not the bar had room.
class ZhaZhiJi21 : public BaseProp {
    ENGINE_COMPONENT(ZhaZhiJi21, BaseProp)
public:
    Sprite spNO;    // the twin-tailed maid's broken juicer
    int fruit = 0;  // the fruit last dropped: 1 the tomato, 2 the orange

    void PlayAction() override;

    void zhaxhs1();
    void zhaxhs2();
    void zhaxhs();

    static void bind(engine::Binder<ZhaZhiJi21>& b);

private:
    // What the hop ends in.
    void tomatoJuice();
    void orangeJuice();
    void blackJuice();
    void breaks();
    // A juice into the bar, one more step for the female lead.
    void juice(const char* carrier);
};

}  // namespace game
