// The front end in a web page: the same window, events and sound as on the desktop, but the
// loop is the browser's. A page must never block, so each animation frame (requestAnimationFrame,
// through emscripten_set_main_loop) runs the game steps owed since the last one and draws once.

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/audio/audio.h"
#include "engine/log/log.h"
#include "engine/log/startup_timing.h"
#include "engine/render/offscreen_canvas.h"
#include "engine/sdl/frame_clock.h"
#include "engine/sdl/front_end.h"
#include "engine/sdl/game_window.h"
#include "engine/sdl/page_probe.h"
#include "engine/sdl/sdl_mixer_audio_backend.h"
#include "engine/sdl/window_events.h"
#include "engine/store/store_saved_hook.h"
#include "engine/system/system_services.h"

namespace engine {
namespace {

// Steps the first frame may add while scenes hand on to others before anything is shown.
constexpr int kMostBootSteps = 4;

// How long the last frames took on the loop, in milliseconds (its steps and its drawing), for
// the page's bench (lovedrops_frame_times below).
struct FrameTimes {
    static constexpr size_t kKept = 600;  // ten seconds at 60 frames a second
    std::array<double, kKept> milliseconds{};
    size_t count = 0;  // frames timed so far

    void add(double value) { milliseconds[count++ % kKept] = value; }
};

FrameTimes frameTimes;

// Everything the loop needs between two animation frames. It lives as long as the page: the
// browser calls the loop until the tab closes.
struct BrowserLoop {
    Engine* engine = nullptr;
    FrontEndOptions options;
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<WindowEvents> events;
    FrameClock clock;
    double lastFrameMilliseconds = 0;
    bool first = true;
};

bool timeIsUp(Engine& engine, const FrontEndOptions& options) {
    return options.quitAfterSeconds && engine.world().time() >= *options.quitAfterSeconds - 1e-9;
}

// The page's size in CSS pixels: the window fills it, and the canvas is letterboxed inside,
// so a portrait page shows the canvas at its full height and a landscape one centred.
SDL_Point pageSize() {
    const int width = EM_ASM_INT({ return window.innerWidth; });
    const int height = EM_ASM_INT({ return window.innerHeight; });
    return {width > 0 ? width : 540, height > 0 ? height : 960};
}

// The store's file lives in the page's IndexedDB-backed folder (see pre.js): after each save
// the page copies the folder into IndexedDB, where it outlasts the tab.
void syncStorage() {
    EM_ASM({
        if (Module.syncStorage) Module.syncStorage();
    });
}

void quitPage() {
    emscripten_cancel_main_loop();
    Log::info("the game has ended");
    EM_ASM({
        if (Module.onGameEnded) Module.onGameEnded();
    });
}

void playFrame(void* state) {
    BrowserLoop& loop = *static_cast<BrowserLoop*>(state);
    Engine& engine = *loop.engine;
    const double now = emscripten_get_now();
    loop.events->pump();
    int steps = loop.first ? 1 : loop.clock.stepsFor((now - loop.lastFrameMilliseconds) / 1000);
    loop.lastFrameMilliseconds = now;
    int bootSteps = 0;
    for (int i = 0; i < steps && !System::quitRequested() && !timeIsUp(engine, loop.options); ++i) {
        engine.frame(float(Engine::kFixedStep));
        // As on the desktop: what is shown first is the screen the player starts on.
        if (loop.first && i + 1 == steps && engine.world().sceneLoadPending() &&
            ++bootSteps <= kMostBootSteps)
            ++steps;
    }
    if (System::quitRequested() || timeIsUp(engine, loop.options)) {
        quitPage();
        return;
    }
    loop.window->present(engine.world());
    frameTimes.add(emscripten_get_now() - now);
    if (loop.first) {
        StartupTiming::frameShown(engine.world().activeSceneName());
        if (loop.options.onFirstFrame) loop.options.onFirstFrame();
        EM_ASM({
            if (Module.onFirstFrame) Module.onFirstFrame();
        });
    }
    loop.first = false;
}

}  // namespace

bool displayAvailable() {
    return true;  // the page's canvas
}

bool runWindowed(Engine& engine, const FrontEndOptions& options) {
    auto loop = std::make_unique<BrowserLoop>();
    loop->engine = &engine;
    loop->options = options;
    GameWindow::Options windowOptions;
    windowOptions.title = options.title;
    const SDL_Point size = pageSize();
    windowOptions.width = size.x;
    windowOptions.height = size.y;
    windowOptions.decodingThreads = 0;
    // The page's canvas is SDL's "emscripten" video driver; asked for by name, the window
    // does not look for an X11 or Wayland display first.
    setenv("SDL_VIDEODRIVER", "emscripten", 1);
    // Escape is the back key; the other keys stay the page's (F5, F11, typing in the address bar).
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    loop->window = GameWindow::open(windowOptions);
    if (!loop->window) return false;
    System::setScreenSize(loop->window->pixelWidth(), loop->window->pixelHeight());
    setStoreSavedHook(syncStorage);
    syncStorage();  // what the start wrote already
    // Browsers start sound only after the player's first tap; the page resumes it then.
    if (auto mixer = SdlMixerAudioBackend::open()) Audio::setBackend(std::move(mixer));
    loop->events = std::make_unique<WindowEvents>(*loop->window, engine.world());
    probePage(engine.world(), *loop->window);
    // 0: at the browser's own frame rate; true: nothing after this line runs, the loop does.
    emscripten_set_main_loop_arg(playFrame, loop.release(), 0, true);
    return true;
}

void runHeadless(Engine& engine, const FrontEndOptions& options) {
    // A page is never without its canvas.
    runWindowed(engine, options);
}

void run(Engine& engine, const FrontEndOptions& options) {
    if (!runWindowed(engine, options)) Log::error("the page's canvas could not be used");
}

bool screenshotAfter(Engine& engine, double seconds, const std::filesystem::path& file) {
    engine.runFor(seconds);
    return renderToPng(engine.world(), file);
}

}  // namespace engine

// {"frames": n, "mean": .., "p95": .., "max": ..}: the loop's time a frame over the last frames
// (at most the last 600), in milliseconds; n counts every frame since the start.
extern "C" EMSCRIPTEN_KEEPALIVE const char* lovedrops_frame_times() {
    using engine::frameTimes;
    const size_t kept = std::min(frameTimes.count, engine::FrameTimes::kKept);
    std::vector<double> sorted(frameTimes.milliseconds.begin(),
                               frameTimes.milliseconds.begin() + std::ptrdiff_t(kept));
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double value : sorted) sum += value;
    static char text[160];
    std::snprintf(text, sizeof text,
                  "{\"frames\": %zu, \"mean\": %.3f, \"p95\": %.3f, \"max\": %.3f}",
                  frameTimes.count, kept ? sum / double(kept) : 0.0,
                  kept ? sorted[kept * 95 / 100] : 0.0, kept ? sorted.back() : 0.0);
    return text;
}
