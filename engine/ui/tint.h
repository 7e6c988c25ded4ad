#pragma once

#include "engine/core/math.h"

namespace engine {

// A component, next to Component, that tints what is drawn of its object and of everything
// below it: their colours are multiplied by tint() (opaque white, the default, changes
// nothing). A held button darkens this way; the game marks objects with it too.
class Tinter {
public:
    virtual ~Tinter() = default;
    virtual Color tint() const = 0;
};

}  // namespace engine
