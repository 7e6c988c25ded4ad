#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 17's bodyguard in his wig. Fanned (item 169) he flaps three times; if the cat has
// parted him from the male lead (`NanZhu20::isOpen`) the wind blows his wig away and the
// leads win, otherwise it ruins the male lead's hair. The hair ornament (item 170) makes him
// coy and he goes off with the female lead.
class BiaoBiao20 : public BaseProp {
    ENGINE_COMPONENT(BiaoBiao20, BaseProp)
public:
    Sprite spYES;         // the wig blown away
    Sprite spNO;          // the male lead's hair ruined
    Sprite spNO2;         // the coy bodyguard
    int strokeCount = 0;  // fan strokes so far; the fifth decides

    void PlayAction() override;

    void shan();
    void shan2();
    void fei();
    void wan();
    void Com();
    void luan();
    void danv();
    void bai4();

    static void bind(engine::Binder<BiaoBiao20>& b);
};

}  // namespace game
