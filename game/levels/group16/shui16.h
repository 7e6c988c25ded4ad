#pragma once

#include <cstdint>

#include "engine/core/binder.h"
#include "engine/core/ref.h"
#include "game/interaction/base_prop.h"

namespace game {

// The pond of scene group 16. By day the fishing rod (item 135) bobs three times and pulls
// up a crayfish; at night the mermaid rises instead, puzzled, as she does when the water is
// tapped. The conch (item 136) calls her at night to bring back the rabbit doll, and is lost
// in the water by day. Neither the bobbing nor the puzzled mermaid takes the input gate, and
// whether it is night is asked again at every bob.
class Shui16 : public BaseProp {
    ENGINE_COMPONENT(Shui16, BaseProp)
public:
    Sprite spYES;                         // the mermaid brings back the doll
    Sprite spNO;                          // a crayfish instead of the doll
    Sprite spNO2;                         // the mermaid is puzzled
    engine::Ref<engine::GameObject> yug;  // the rod "yugan2", taken on the first bob
    std::int32_t rodMoveCount = 0;        // rod moves so far

    void PlayAction() override;
    void longxia();
    void longxia2();
    void wan();
    void xx();
    void xia();
    // Tap on the water; also the night answer to the fishing rod.
    void onClik();
    void bbb();

    static void bind(engine::Binder<Shui16>& b);
};

}  // namespace game
