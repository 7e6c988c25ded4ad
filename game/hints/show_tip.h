#pragma once

#include "engine/core/binder.h"
#include "game/hints/get_tip_panel.h"

namespace game {

// A button behaviour that reveals the hint of a hint panel.
class ShowTIp : public engine::Component {
    ENGINE_COMPONENT(ShowTIp, engine::Component)
public:
    engine::Ref<GetTipPanel> getTip;

    void Show();

    static void bind(engine::Binder<ShowTIp>& b);
};

}  // namespace game
