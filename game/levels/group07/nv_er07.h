#pragma once

#include "engine/core/binder.h"
#include "game/interaction/shared_flag_prop.h"

namespace game {

// Chapter 3's second female lead on the shopping street. The shopping bags (item 106) give
// her the idea of a sale: 1.3 s later she walks off to the left, out of the way. The leads
// read `isOpen` when the stone (item 105) trips one of them. The stone on her trips her.
class NvEr07 : public SharedFlagProp<NvEr07> {
    ENGINE_COMPONENT(NvEr07, SharedFlagProp<NvEr07>)
public:
    bool isOpen = false;  // sent shopping (set at the drop, before her walk)
    Sprite spNO;          // she trips and is furious

    void PlayAction() override;
    void gouwu();
    void zou();
    void A();
    void shuai();
    void sq();

    static void bind(engine::Binder<NvEr07>& b);
};

}  // namespace game
