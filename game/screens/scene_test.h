#pragma once

#include "engine/core/binder.h"

namespace game {

// A component of the game, not a unit test: scene files place it by its registered type
// name, which therefore stays as it is.
// For trying the play scene over another scene: loads "StageHall" on top of the current
// scene and draws the current scene's main camera later (depth 1).
class SceneTest : public engine::Component {
    ENGINE_COMPONENT(SceneTest, engine::Component)
protected:
    void start() override;
};

}  // namespace game
