#pragma once

#include "engine/core/math.h"

namespace engine {

class World;

// The primary pointer (mouse or finger) and the device's back key. Front ends (the window,
// the headless driver) report raw moments in canvas units (1080 x 1920, origin top-left,
// y down); they are queued and dispatched as pointer events at the start of the next frame
// (the BeforeUpdate systems), so game code sees them on the main thread in frame order.
// The per-frame answers below describe what was dispatched in the current frame.
class Input {
public:
    // Front ends.
    static void pointerDown(Vec2 canvasPoint);
    static void pointerMove(Vec2 canvasPoint);
    static void pointerUp(Vec2 canvasPoint);
    static void backKey();

    // Game code. The position is the last one reported (the top-left corner before any).
    static Vec2 pointerPosition();
    static bool isPointerDown();
    static bool pointerPressedThisFrame();
    static bool pointerReleasedThisFrame();  // the primary button went up in this frame
    static bool backPressedThisFrame();

    // Forgets every queued moment and pointer state and plugs the dispatch into `world`'s
    // frame (the Engine does this for its world).
    static void install(World& world);

private:
    // Dispatches what was queued since the last frame; the installed system calls it.
    static void dispatchQueued(const World& world);
};

}  // namespace engine
