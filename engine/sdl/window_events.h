#pragma once

#include <cstdint>
#include <optional>

#include "engine/sdl/primary_pointer.h"

union SDL_Event;

namespace engine {

class GameWindow;
class World;

// Turns the window's events into the game's input: the mouse's left button and the first
// finger down drive the primary pointer (see PrimaryPointer), Escape and Android's back key
// are the device's back key. F11 switches between window and full screen, F12 saves a
// screenshot of the canvas; resizing tells System the new screen size.
class WindowEvents {
public:
    WindowEvents(GameWindow& window, const World& world) : window_(window), world_(world) {}

    // Handles every waiting event; false once the window has been closed.
    bool pump();

private:
    bool handle(const SDL_Event& event);
    void key(int keyCode);
    void report(const std::optional<PrimaryPointer::Event>& event);
    Vec2 canvasPointOfMouse(int x, int y) const;
    Vec2 canvasPointOfFinger(float x, float y) const;
    void saveScreenshot() const;

    GameWindow& window_;
    const World& world_;
    PrimaryPointer pointer_;
    std::optional<int64_t> finger_;  // the finger that holds the pointer
};

}  // namespace engine
