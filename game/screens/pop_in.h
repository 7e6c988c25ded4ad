#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

constexpr float kPopInSeconds = 0.5f;
constexpr float kPopInBackdropOpacity = 0.5f;  // the backdrop once the panel has arrived

// Shows `panel` growing from nothing to full size; its backdrop (the Image on the panel's own
// object) stays clear while it grows and then darkens the screen behind it. `owner` is the
// component that opens it: the darkening is skipped when the owner is gone by then.
void popIn(engine::GameObject& panel, engine::Component& owner);

}  // namespace game
