#pragma once

#include "engine/core/binder.h"
#include "engine/core/event.h"
#include "engine/ui/tint.h"

namespace engine {

// Runs `onClick` when tapped (pressed and released on it without a drag) while interactable,
// it and every parent group included. It needs a hit-testable image or text on its object
// or below it to be reachable. While a press that may tap it is held, it and everything on it
// are drawn darker, so the finger sees the button take it.
class Button : public Component, public Tinter {
    ENGINE_COMPONENT(Button, Component)
public:
    static constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1};

    bool interactable = true;
    Event onClick;

    // Interactable itself and under no group that is switched off.
    bool isInteractable() const;
    // Set by the pointer dispatch from the press until its release (or until it turns into
    // a drag, which taps nothing).
    void setPressed(bool pressed) { pressed_ = pressed; }
    bool isPressed() const { return pressed_; }
    Color tint() const override { return pressed_ && isInteractable() ? kPressedTint : Color{}; }

    static void bind(Binder<Button>& b);

private:
    bool pressed_ = false;
};

}  // namespace engine
