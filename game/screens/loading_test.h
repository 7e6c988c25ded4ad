#pragma once

#include <memory>

#include "engine/core/binder.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace game {

// A component of the game, not a unit test: scene files place it by its registered type
// name, which therefore stays as it is.
// For trying the two screens together: one frame after it starts, loads the play scene on
// top of the start scene, or the start scene on top of any other.
class LoadingTest : public engine::Component {
    ENGINE_COMPONENT(LoadingTest, engine::Component)
protected:
    void start() override { startRoutine(LoadOther()); }

private:
    engine::Routine LoadOther();

    std::shared_ptr<const engine::SceneLoad> async;  // the load it started
};

}  // namespace game
