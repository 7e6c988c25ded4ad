#pragma once

#include <vector>

#include "engine/core/binder.h"
#include "game/screens/level.h"

namespace game {

// One page of level selection: six chapter buttons. Page p holds chapters (p - 1) * 6 + 1 to
// p * 6.
class Content : public engine::Component {
    ENGINE_COMPONENT(Content, engine::Component)
public:
    std::vector<engine::Ref<Level>> levels;
    int contentNum = 0;  // the page number, from 1

    // Sets every button of the page from the progress.
    void ChangeLevel();
    // On the page shown, the stamps of completed chapters appear (dropping in the first time).
    void PlayAni();

    static void bind(engine::Binder<Content>& b);
};

}  // namespace game
