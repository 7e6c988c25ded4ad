#pragma once

#include "game/interaction/base_prop.h"

namespace game {

// The female lead of the tutorial level. The umbrella (item 102) dropped on her opens over
// her and the male lead, the rivals leave, the guide's hand stops and the tutorial is won
// (no ending: the tutorial records none).
class NvZhu25 : public BaseProp {
    ENGINE_COMPONENT(NvZhu25, BaseProp)
public:
    Sprite spYES;

    void PlayAction() override;

    void san();

    static void bind(engine::Binder<NvZhu25>& b);
};

}  // namespace game
