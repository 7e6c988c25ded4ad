#pragma once

#include "engine/core/enum_names.h"

namespace game {

// What a tap on a pickable prop does. The values are fixed: scene data may give them as numbers.
enum class PropType {
    PICK = 0,      // into the item bar, and gone from the scene
    NOTPICK = 1,   // nothing but the click
    NEEDPICK = 2,  // a copy into the bar once, the object stays; then NOTPICK
};

}  // namespace game

ENGINE_ENUM_NAMES(game::PropType, "PICK", "NOTPICK", "NEEDPICK")
