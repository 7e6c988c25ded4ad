#pragma once

#include "engine/core/binder.h"
#include "engine/core/event.h"

namespace engine {

// Runs `onClick` when tapped (pressed and released on it without a drag) while interactable,
// it and every parent group included. It needs a hit-testable image or text on its object
// or below it to be reachable.
class Button : public Component {
    ENGINE_COMPONENT(Button, Component)
public:
    bool interactable = true;
    Event onClick;

    // Interactable itself and under no group that is switched off.
    bool isInteractable() const;

    static void bind(Binder<Button>& b);
};

}  // namespace engine
