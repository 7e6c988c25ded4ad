#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 6's ghost, in the way. The lit match (item 113) thrust at it makes it furious, and
// the leads are scared out of the chapter.
class Gui10 : public BaseProp {
    ENGINE_COMPONENT(Gui10, BaseProp)
public:
    Sprite spNO;  // the furious ghost

    void PlayAction() override;
    void sq();

    static void bind(engine::Binder<Gui10>& b);
};

}  // namespace game
