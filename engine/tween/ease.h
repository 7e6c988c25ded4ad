#pragma once

#include "engine/core/enum_names.h"

namespace engine {

// How a tween's progress (the share of its duration that has passed, 0..1) maps to the share
// of the way from the start value to the end value.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,  // overshoots the end a little, then settles on it
};

// The one default easing of the whole game: every tween that names no easing uses it.
// OutQuad starts briskly and settles softly, which suits slides and pop-ins alike.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased share for `progress`: exactly 0 at or before 0 and exactly 1 at or after 1.
float applyEase(Ease ease, float progress);

}  // namespace engine

ENGINE_ENUM_NAMES(engine::Ease, "Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad",
                  "InOutQuad", "InCubic", "OutCubic", "InOutCubic", "OutBack")
