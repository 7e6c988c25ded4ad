#pragma once

#include "game/interaction/shared_flag_prop.h"

namespace game {

// The female lead on the beach of scene group 4. What she has on when the sunflower turns
// into the sun (TaiYang reads `outfit` at the tap) decides the ending: the parasol (item 151)
// keeps her fair, the swimsuit (item 150) makes the male lead hide his face, nothing gets her
// tanned. The stick (item 152) has her smash the block of ice.
class NvZhu04 : public SharedFlagProp<NvZhu04> {
    ENGINE_COMPONENT(NvZhu04, SharedFlagProp<NvZhu04>)
public:
    static constexpr int kNothing = 0;
    static constexpr int kParasol = 1;
    static constexpr int kSwimsuit = 2;

    int outfit = kNothing;  // the last of the parasol and the swimsuit she was given
    Sprite spNO;

    void PlayAction() override;

    void san();
    void lofu();
    void qiao();

    static void bind(engine::Binder<NvZhu04>& b);
};

}  // namespace game
