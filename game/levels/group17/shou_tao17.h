#pragma once

#include <cstdint>

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// The glove floating on the river of scene group 17. The walking cane (item 143) reaches for
// it, swings out, back and out again (1 s each), and only pushes it under: it sinks for 2 s.
class ShouTao17 : public BaseProp {
    ENGINE_COMPONENT(ShouTao17, BaseProp)
public:
    Sprite spNO;                  // the glove lost in the river
    std::int32_t swingCount = 0;  // cane swings so far

    void PlayAction() override;
    void luo();
    void luo1();
    void luo2();
    void luo3();
    void bai();

    static void bind(engine::Binder<ShouTao17>& b);
};

}  // namespace game
