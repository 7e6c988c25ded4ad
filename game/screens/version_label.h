#pragma once

#include "engine/core/binder.h"

namespace game {

// Writes the game's version ("v1.0.0") into the text label on its object when it is created,
// small on the start screen, so that a player's bug report can name the build.
class VersionLabel : public engine::Component {
    ENGINE_COMPONENT(VersionLabel, engine::Component)

protected:
    void awake() override;
};

}  // namespace game
