#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 14's male lead. The boat tickets (item 144) take the leads out on the duck boat,
// but only once the bodyguard is gone (`BaoBiao18::isOpen`); otherwise, or given the crab
// (item 146), the bodyguard drags him off the beach.
class NanZhu18 : public BaseProp {
    ENGINE_COMPONENT(NanZhu18, BaseProp)
public:
    Sprite spYES;  // the duck boat for two
    Sprite spNO;   // dragged away

    void PlayAction() override;

    void shangchaun();
    void wan();
    void lazou();
    void bai();

    static void bind(engine::Binder<NanZhu18>& b);
};

}  // namespace game
