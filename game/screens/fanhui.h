#pragma once

#include "engine/core/binder.h"

namespace game {

// The result panels' home button: it hides its panel `over` and takes the banner advertisement
// away, then goes straight back to level selection, or, when the play has just completed the
// story (UIGameManager::closingSequenceWelcome), shows the closing panel `open` first.
class Fanhui : public engine::Component {
    ENGINE_COMPONENT(Fanhui, engine::Component)
public:
    engine::Ref<engine::GameObject> over;
    engine::Ref<engine::GameObject> open;

    void fanhui();

    static void bind(engine::Binder<Fanhui>& b);
};

}  // namespace game
