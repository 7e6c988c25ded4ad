#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// The female lead of scene group 24, choosing what to wear at the boutique. Only the couple
// outfits (item 180) win, "情侣装"; the tracksuit, the bear costume and the rainbow dress
// each end the level with her in it.
class NvZhu24 : public BaseProp {
    ENGINE_COMPONENT(NvZhu24, BaseProp)
public:
    Sprite spYES;  // the couple outfits
    Sprite spNO;   // a costume ball
    Sprite spNO2;  // a drab outfit, she cries
    Sprite spNO3;  // the rainbow dress

    void PlayAction() override;

    void bai2();
    void bai();
    void bai3();
    void shan();

    static void bind(engine::Binder<NvZhu24>& b);
};

}  // namespace game
