#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// The male lead of scene group 21, waiting for a drink. He wants her tomato juice, drunk
// through the straw (item 156) once she has her red beret on and the juice is her first:
// NvZhu21's step count must be exactly 3 when the tomato juice (item 13) reaches him. Every
// other outfit or juice on him ends the level with a picture of what went wrong. His hotspot
// stays in place while his pictures change.
class NanZhu21 : public BaseProp {
    ENGINE_COMPONENT(NanZhu21, BaseProp)
public:
    Sprite spYES;    // he drinks her tomato juice
    Sprite spNO;     // the black juice
    Sprite spNO2;    // tomato juice but no straw
    Sprite spNO3;    // orange juice through the straw
    Sprite spNO4;    // orange juice, no straw
    Sprite spNO5;    // he wears the maid outfit
    Sprite spNO6;    // the beret on his head
    bool b = false;  // the straw has reached him

    void PlayAction() override;

    void nanpu();
    void nanmao();
    void nanxi();
    void com();
    void nanhex();
    void nanhec();

    static void bind(engine::Binder<NanZhu21>& b);
};

}  // namespace game
