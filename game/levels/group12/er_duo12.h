#pragma once

#include "engine/core/binder.h"
#include "engine/core/ref.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 8's rabbit ears sticking out of the field. The shovel (item 121) digs three strokes
// (0.7 s each), out comes a baby rabbit and, 1 s later, the big rabbit is furious
// ("挖出小兔子"). Nothing is locked meanwhile.
class ErDuo12 : public BaseProp {
    ENGINE_COMPONENT(ErDuo12, BaseProp)
public:
    // `digMoveCount` when the baby rabbit is out: the shovel has turned to 45°, 76° and 45°.
    static constexpr int kDugOut = 4;

    Sprite spNO;  // the baby rabbit dug up, the big one furious

    void PlayAction() override;
    void chan();
    void dong1();
    void dong2();
    void sq();

    static void bind(engine::Binder<ErDuo12>& b);

private:
    engine::Ref<engine::GameObject> chanzi2;  // the digging shovel, taken in chan
    int digMoveCount = 0;                     // one more on every entry of dong1 and of dong2
};

}  // namespace game
