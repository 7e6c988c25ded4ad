#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// The river of scene group 17, where the male lead's glove floats out of reach. The big
// lobster (item 140) swims out and carries the glove back; the fat lobster (item 141) is too
// heavy and sinks.
class Hes17 : public BaseProp {
    ENGINE_COMPONENT(Hes17, BaseProp)
public:
    Sprite spYES;  // the glove brought back
    Sprite spNO;   // the fat lobster sinks

    void PlayAction() override;
    void quhui();
    void YES();
    void pang();
    void bai();

    static void bind(engine::Binder<Hes17>& b);

private:
    // The sinking fat lobster: white, 30 % opaque.
    static constexpr engine::Color kSinkingTint{1, 1, 1, 0.3f};
};

}  // namespace game
