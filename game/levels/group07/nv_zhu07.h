#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 3's female lead. The stone (item 105) trips her: with the second female lead gone
// shopping the male lead helps her up and the chapter is won (no ending is recorded), else
// she lies there alone, "双马尾摔倒".
class NvZhu07 : public BaseProp {
    ENGINE_COMPONENT(NvZhu07, BaseProp)
public:
    Sprite spYES;  // he helps her up
    Sprite spNO;   // she trips, alone

    void PlayAction() override;
    void shuai();
    void YES();

    static void bind(engine::Binder<NvZhu07>& b);
};

}  // namespace game
