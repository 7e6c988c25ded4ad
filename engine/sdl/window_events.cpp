/*
 * Drains SDL's event queue on each pump() and turns what it finds into calls on Input, System and
 * the window. Pointer events take one path: the SDL position becomes a canvas point,
 * PrimaryPointer decides whether it counts, and report() hands the outcome to Input. Mouse and
 * fingers share that one PrimaryPointer; finger_ is set while a finger holds it, which keeps the
 * mouse from moving or ending that finger's press.
 */
#include "engine/sdl/window_events.h"

#include <SDL.h>

#include <ctime>

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/offscreen_canvas.h"
#include "engine/sdl/game_window.h"
#include "engine/system/system_services.h"
#include "engine/system/user_data_directory.h"

namespace engine {

bool WindowEvents::pump() {
    SDL_Event event;
    bool open = true;
    // A close request does not end the loop: events queued behind it are still handled before
    // false is returned.
    while (SDL_PollEvent(&event))
        if (!handle(event)) open = false;
    return open;
}

bool WindowEvents::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            // SDL sends SIZE_CHANGED for changes the program makes too, while RESIZED comes only
            // for those from outside.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                System::setScreenSize(window_.pixelWidth(), window_.pixelHeight());
            break;
        case SDL_KEYDOWN:
            // Repeats of a held key are dropped, or holding F11 would keep flipping the window in
            // and out of full screen.
            if (event.key.repeat == 0) key(event.key.keysym.sym);
            break;
        // Touches also arrive as mouse events from SDL_TOUCH_MOUSEID; those are left out,
        // as the finger events below already carry them.
        case SDL_MOUSEBUTTONDOWN:
            // Needs no check of finger_: press() refuses while a finger holds the pointer.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                report(pointer_.press(canvasPointOfMouse(event.button.x, event.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID && !finger_)
                report(pointer_.move(canvasPointOfMouse(event.motion.x, event.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                !finger_)
                report(pointer_.release(canvasPointOfMouse(event.button.x, event.button.y)));
            break;
        case SDL_FINGERDOWN:
            if (!pointer_.pressed()) {
                const auto down =
                    pointer_.press(canvasPointOfFinger(event.tfinger.x, event.tfinger.y));
                // A finger that lands on the bars is not remembered, so its later motion and lift
                // are ignored even if it slides onto the canvas.
                if (down) finger_ = event.tfinger.fingerId;
                report(down);
            }
            break;
        case SDL_FINGERMOTION:
            // An empty finger_ equals no id, so this also fails when no finger holds the pointer.
            if (finger_ == event.tfinger.fingerId)
                report(pointer_.move(canvasPointOfFinger(event.tfinger.x, event.tfinger.y)));
            break;
        case SDL_FINGERUP:
            if (finger_ == event.tfinger.fingerId) {
                report(pointer_.release(canvasPointOfFinger(event.tfinger.x, event.tfinger.y)));
                finger_.reset();
            }
            break;
        default:
            break;
    }
    return true;
}

void WindowEvents::key(int keyCode) {
    switch (keyCode) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            Input::backKey();
            break;
        case SDLK_F11:
            window_.toggleFullscreen();
            break;
        case SDLK_F12:
            saveScreenshot();
            break;
        default:
            break;
    }
}

void WindowEvents::report(const std::optional<PrimaryPointer::Event>& event) {
    if (!event) return;
    switch (event->change) {
        case PrimaryPointer::Change::Down:
            Input::pointerDown(event->position);
            break;
        case PrimaryPointer::Change::Move:
            Input::pointerMove(event->position);
            break;
        case PrimaryPointer::Change::Up:
            Input::pointerUp(event->position);
            break;
    }
}

// The letterbox is fitted to output pixels, so window points are converted first: at two pixels
// per point, (100, 50) becomes (200, 100).
Vec2 WindowEvents::canvasPointOfMouse(int x, int y) const {
    return window_.letterbox().toCanvas(window_.pointsToPixels({float(x), float(y)}));
}

// Finger positions come as fractions of the window's width and height.
Vec2 WindowEvents::canvasPointOfFinger(float x, float y) const {
    // On an output 800 pixels wide, x = 0.25 is pixel 200.
    return window_.letterbox().toCanvas(
        {x * float(window_.pixelWidth()), y * float(window_.pixelHeight())});
}

// Saved as the full 1080 x 1920 canvas, whatever the window's size, like headless shots.
void WindowEvents::saveScreenshot() const {
    // The stamp takes 15 characters and the terminator.
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    renderToPng(world_, playerFilesDirectory() / (std::string("screenshot-") + stamp + ".png"));
}

}  // namespace engine
