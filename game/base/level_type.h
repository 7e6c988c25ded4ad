#pragma once

#include "engine/core/enum_names.h"

namespace game {

// How a level's background is placed when the level is presented.
enum class LevelType {
    Move = 0,       // at the level's first move position
    Cut = 1,        // where the scene data put it
    ThreeMove = 2,  // as Move
};

}  // namespace game

ENGINE_ENUM_NAMES(game::LevelType, "Move", "Cut", "ThreeMove")
