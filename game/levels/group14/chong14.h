#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 10's beetle up in the tree. The honey (item 128) turns it golden; the bug net
// (item 130) catches it into the bar; poked with the feather duster (item 129) or the twig
// (item 12) it turns furious, drops onto the boys and beats everyone in a fight.
class Chong14 : public BaseProp {
    ENGINE_COMPONENT(Chong14, BaseProp)
public:
    Sprite da1, da2;  // the two pictures of the fight
    Sprite spNO;      // beaten by the furious beetle

    void PlayAction() override;
    void jin();
    void sq();
    void luo();
    void da();
    void dajia();
    void dajia2();
    void zhua();

    static void bind(engine::Binder<Chong14>& b);

private:
    engine::Ref<engine::GameObject> image;  // "dajia", the fight cloud, taken on its first frame
    int fightFrameCount = 0;                // fight frames so far; never reset
};

}  // namespace game
