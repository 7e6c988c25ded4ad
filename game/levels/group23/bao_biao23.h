#pragma once

#include "game/interaction/shared_flag_prop.h"

namespace game {

// The bodyguard of scene group 23, who watches the leads with the little sister. The game
// console (item 171) sends them both off the right edge to play (2.4 s, level locked);
// once they are gone, `isOpen` lets the rubber duck win (NanZhu23).
class BaoBiao23 : public SharedFlagProp<BaoBiao23> {
    ENGINE_COMPONENT(BaoBiao23, SharedFlagProp<BaoBiao23>)
public:
    bool isOpen = false;  // the bodyguard and the little sister have walked off

    void PlayAction() override;

    void wanyx();

private:
    void gone();
};

}  // namespace game
