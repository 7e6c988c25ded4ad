#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 15's male lead. Whatever is dropped on him is thrown at his head: the pebble (item
// 147) or the cherries (item 148), which fail the chapter with their own ending.
class NanZhu19 : public BaseProp {
    ENGINE_COMPONENT(NanZhu19, BaseProp)
public:
    Sprite spNO;   // hit by the cherries
    Sprite spNO2;  // hit by the pebble

    void PlayAction() override;

    void baij();
    void baij2();
    void baiy();
    void bai();

    static void bind(engine::Binder<NanZhu19>& b);
};

}  // namespace game
