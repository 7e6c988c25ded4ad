#pragma once

#include <optional>

#include "engine/render/letterbox.h"

namespace engine {

// The game's one pointer, driven by the mouse or the first finger down, in canvas units. A
// press on the bars beside the canvas is ignored, and so is a move over them; a release
// always ends a press, wherever it happens, at the nearest canvas point.
class PrimaryPointer {
public:
    enum class Change { Down, Move, Up };
    struct Event {
        Change change;
        Vec2 position;  // canvas units
    };

    bool pressed() const { return pressed_; }

    std::optional<Event> press(Vec2 canvasPoint) {
        if (pressed_ || !Letterbox::onCanvas(canvasPoint)) return std::nullopt;
        pressed_ = true;
        return Event{Change::Down, canvasPoint};
    }

    std::optional<Event> move(Vec2 canvasPoint) const {
        if (!Letterbox::onCanvas(canvasPoint)) return std::nullopt;
        return Event{Change::Move, canvasPoint};
    }

    std::optional<Event> release(Vec2 canvasPoint) {
        if (!pressed_) return std::nullopt;
        pressed_ = false;
        return Event{Change::Up, Letterbox::clampToCanvas(canvasPoint)};
    }

private:
    bool pressed_ = false;
};

}  // namespace engine
