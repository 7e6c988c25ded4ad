#pragma once

#include "engine/core/binder.h"
#include "engine/core/routine.h"

namespace game {

// The play scene's loading panel: it presents the level after one second and hides itself,
// while one of its five figures, chosen at random, hops across it.
class LoadingPanel : public engine::Component {
    ENGINE_COMPONENT(LoadingPanel, engine::Component)
public:
    static constexpr float kLoadingSeconds = 1;

    engine::Ref<engine::GameObject> game;
    engine::Ref<engine::GameObject> game1;
    engine::Ref<engine::GameObject> game2;
    engine::Ref<engine::GameObject> game3;
    engine::Ref<engine::GameObject> game4;

    static void bind(engine::Binder<LoadingPanel>& b);

protected:
    void start() override;

private:
    engine::Routine PresentLevel();
    void jumpOneFigure();
};

}  // namespace game
