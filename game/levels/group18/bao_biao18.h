#pragma once

#include "engine/core/binder.h"
#include "game/interaction/shared_flag_prop.h"

namespace game {

// Chapter 14's bodyguard on the beach, standing between the leads and the duck boat. The toy
// spade (item 145) sets him on the male lead, a beating that takes no lock; the crab (item
// 146) pinches him off the beach, which `NanZhu18` reads through `isOpen` at the boat.
class BaoBiao18 : public SharedFlagProp<BaoBiao18> {
    ENGINE_COMPONENT(BaoBiao18, SharedFlagProp<BaoBiao18>)
public:
    Sprite spNO;          // the male lead beaten up
    bool isOpen = false;  // the crab has driven him off

    void PlayAction() override;

    void cz();
    void kan();
    void da1();
    void da2();
    void bai();
    void papa();
    void zou();
    void zou2();

    static void bind(engine::Binder<BaoBiao18>& b);
};

}  // namespace game
