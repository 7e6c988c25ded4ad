/*
 * Registers the game's component types, then asks the world to run Helper::LoadScene after the
 * first scene load.
 */
#include "game/game_setup.h"

#include "engine/app/engine.h"
#include "game/core/helper.h"
#include "game/game_components.h"

namespace game {

void installGame(engine::Engine& engine) {
    registerGameComponents();
    engine.world().runAfterFirstSceneLoad(&Helper::LoadScene);
}

}  // namespace game
