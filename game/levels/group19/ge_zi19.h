#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 15's white dove, the go-between. It flies the heart (item 149) to the male lead
// and wins; it flies a pebble (item 147) to him just as well, and pecks up the cherries
// (item 148) it is given.
class GeZi19 : public BaseProp {
    ENGINE_COMPONENT(GeZi19, BaseProp)
public:
    Sprite spYES;  // the heart delivered
    Sprite spNO;   // a pebble delivered
    Sprite spNO2;  // the cherries eaten

    void PlayAction() override;

    void baishi();
    void baishi2();
    void baiyin();
    void wc();
    void wan();

    static void bind(engine::Binder<GeZi19>& b);
};

}  // namespace game
