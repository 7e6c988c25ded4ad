#pragma once

#include "engine/core/binder.h"

namespace game {

// A button that switches panels: it hides `over`, shows `open` and takes the banner
// advertisement away. The result panels' home button uses it to show the closing panel.
class Fanhui : public engine::Component {
    ENGINE_COMPONENT(Fanhui, engine::Component)
public:
    engine::Ref<engine::GameObject> over;
    engine::Ref<engine::GameObject> open;

    void fanhui();

    static void bind(engine::Binder<Fanhui>& b);
};

}  // namespace game
