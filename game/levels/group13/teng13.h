#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 9's vine sprout. Watered (item 123) it grows, and a pumpkin swells on it: the can
// tips three times, the vine grows for 2 s and the pumpkin comes out in its second half.
// The level is locked, and the sign board deaf to taps, for the whole 5.5 s.
class Teng13 : public BaseProp {
    ENGINE_COMPONENT(Teng13, BaseProp)
public:
    void PlayAction() override;
    void zhang();
    void jiao();
    void jiao2();
    void k();
    void ss();
    void kai();
    void langua();
    void jiesu();

private:
    engine::Ref<engine::GameObject> teng;    // "shengzhang", the vine
    engine::Ref<engine::GameObject> gua;     // "langua", the pumpkin
    engine::Ref<engine::GameObject> shuihu;  // "shuihu2", the watering can
    int canMoveCount = 0;                    // watering-can moves, two a tip; never reset
};

}  // namespace game
