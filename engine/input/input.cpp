/*
 * Collects raw pointer and back-key moments in one process-wide queue and replays them in order
 * through a PointerDispatcher when the installed world steps. Each replay clears the per-frame
 * flags first and then sets them from what it dispatches, so they hold until the next replay.
 * Moments reported before install are dropped by it.
 */
#include "engine/input/input.h"

#include <vector>

#include "engine/core/world.h"
#include "engine/input/pointer_dispatcher.h"

namespace engine {
namespace {

enum class Moment { Down, Move, Up, Back };

struct RawInput {
    Moment moment;
    Vec2 position;
};

struct InputState {
    std::vector<RawInput> queue;
    PointerDispatcher pointer;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    bool backThisFrame = false;
};

InputState& state() {
    static InputState instance;
    return instance;
}

}  // namespace

void Input::pointerDown(Vec2 canvasPoint) {
    state().queue.push_back({Moment::Down, canvasPoint});
}
void Input::pointerMove(Vec2 canvasPoint) {
    state().queue.push_back({Moment::Move, canvasPoint});
}
void Input::pointerUp(Vec2 canvasPoint) {
    state().queue.push_back({Moment::Up, canvasPoint});
}
void Input::backKey() {
    state().queue.push_back({Moment::Back, {}});
}

Vec2 Input::pointerPosition() {
    return state().pointer.position();
}
bool Input::isPointerDown() {
    return state().pointer.isDown();
}
bool Input::pointerPressedThisFrame() {
    return state().pressedThisFrame;
}
bool Input::pointerReleasedThisFrame() {
    return state().releasedThisFrame;
}
bool Input::backPressedThisFrame() {
    return state().backThisFrame;
}

void Input::install(World& world) {
    state() = InputState{};
    // The lambda keeps a reference to the world, not a copy, and is handed to that same world.
    world.addSystem(World::Phase::BeforeUpdate, [&world](float) { dispatchQueued(world); });
}

void Input::dispatchQueued(const World& world) {
    InputState& s = state();
    s.pressedThisFrame = s.releasedThisFrame = s.backThisFrame = false;
    // Taken first: handlers that report input (tests do) queue it for the next frame.
    std::vector<RawInput> queue;
    queue.swap(s.queue);
    bool pointerMoments = false;
    for (const RawInput& input : queue) {
        switch (input.moment) {
            case Moment::Down:
                // Asked before press(), which ends a held press itself and leaves the pointer down
                // again; two Downs in one frame therefore set both flags.
                if (s.pointer.isDown()) s.releasedThisFrame = true;  // released by the press
                s.pointer.press(world, input.position);
                s.pressedThisFrame = true;
                break;
            case Moment::Move:
                s.pointer.move(world, input.position);
                break;
            case Moment::Up:
                // An Up with no press held returns false and leaves the flag alone.
                if (s.pointer.release(world, input.position)) s.releasedThisFrame = true;
                break;
            case Moment::Back:
                s.backThisFrame = true;
                // Skips the mark below, so a frame with only a back key still refreshes the hover.
                continue;
        }
        pointerMoments = true;
    }
    // Presses and moves update the hover themselves; this covers a held pointer that reported
    // nothing while the scene changed under it.
    if (!pointerMoments && s.pointer.isDown()) s.pointer.refreshHover(world);
}

}  // namespace engine
