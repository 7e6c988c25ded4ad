#include "engine/sdl/front_end.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

#include "engine/app/engine.h"
#include "engine/audio/audio.h"
#include "engine/log/log.h"
#include "engine/log/startup_timing.h"
#include "engine/render/offscreen_canvas.h"
#include "engine/sdl/frame_clock.h"
#include "engine/sdl/game_window.h"
#include "engine/sdl/sdl_mixer_audio_backend.h"
#include "engine/sdl/window_events.h"
#include "engine/system/system_services.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::duration<double> kFramePeriod(Engine::kFixedStep);
// Steps the first frame may add while scenes hand on to others before anything is shown.
constexpr int kMostBootSteps = 4;

bool timeIsUp(Engine& engine, const FrontEndOptions& options) {
    return options.quitAfterSeconds && engine.world().time() >= *options.quitAfterSeconds - 1e-9;
}

// Plays through SDL_mixer for as long as it lives, then puts the headless back end back
// (which stops every source) before the device closes.
class SoundDevice {
public:
    SoundDevice() {
        if (auto mixer = SdlMixerAudioBackend::open()) {
            Audio::setBackend(std::move(mixer));
            open_ = true;
        }
    }
    ~SoundDevice() {
        if (open_) Audio::setBackend(nullptr);
    }
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

private:
    bool open_ = false;
};

volatile std::sig_atomic_t stopSignal = 0;

extern "C" void onStopSignal(int) {
    stopSignal = 1;
}

// The game loop of runWindowed; false when no window opens.
bool playInWindow(Engine& engine, const FrontEndOptions& options) {
    GameWindow::Options windowOptions;
    windowOptions.title = options.title;
    std::optional<StartupTiming::Scope> opening(std::in_place, StartupTiming::Phase::Video);
    std::unique_ptr<GameWindow> window = GameWindow::open(windowOptions);
    opening.reset();
    if (!window) return false;
    System::setScreenSize(window->pixelWidth(), window->pixelHeight());
    SoundDevice sound;
    WindowEvents events(*window, engine.world());
    FrameClock clock;

    bool first = true;
    Clock::time_point lastPresent = Clock::now();
    while (events.pump()) {
        const Clock::time_point now = Clock::now();
        // The first frame is one step, so the first scene is built before it is shown, and
        // one more while that scene hands on to another at once (the boot scene does), so
        // that what is shown first is the screen the player starts on.
        int steps =
            first ? 1 : clock.stepsFor(std::chrono::duration<double>(now - lastPresent).count());
        lastPresent = now;
        {
            StartupTiming::Scope stepping(StartupTiming::Phase::Scene);
            int bootSteps = 0;
            for (int i = 0; i < steps && !System::quitRequested() && !timeIsUp(engine, options);
                 ++i) {
                engine.frame(float(Engine::kFixedStep));
                if (first && i + 1 == steps && engine.world().sceneLoadPending() &&
                    ++bootSteps <= kMostBootSteps)
                    ++steps;
            }
        }
        if (System::quitRequested() || timeIsUp(engine, options)) break;

        {
            StartupTiming::Scope presenting(StartupTiming::Phase::Present);
            window->present(engine.world());
        }
        StartupTiming::frameShown(engine.world().activeSceneName());
        if (first && options.onFirstFrame) options.onFirstFrame();
        first = false;

        // Vsync paces the loop where it works. Where it does not (or it returns at once, as
        // under Xvfb) the loop sleeps out the rest of a 1/60 s frame.
        const auto busy = Clock::now() - now;
        const bool vsyncHeld = window->presentsWithVsync() && busy > kFramePeriod / 4;
        if (!vsyncHeld && busy < kFramePeriod) std::this_thread::sleep_for(kFramePeriod - busy);
    }
    // The window goes at once (the second back key asked to quit): closing the sound device,
    // SDL and the store, which take a second or two, happens behind it.
    window.reset();
    return true;
}

}  // namespace

bool displayAvailable() {
    StartupTiming::Scope probing(StartupTiming::Phase::Video);
    // Video stays started: the window opened next finds it so, which spares it a second start
    // (a fifth of start-up). SDL_Quit, at the end of runWindowed, ends it.
    return GameWindow::startVideo();
}

bool runWindowed(Engine& engine, const FrontEndOptions& options) {
    const bool played = playInWindow(engine, options);
    SDL_Quit();  // with the window and its sound gone, SDL's own connections (D-Bus) close too
    return played;
}

void runHeadless(Engine& engine, const FrontEndOptions& options) {
    stopSignal = 0;
    auto previousInterrupt = std::signal(SIGINT, onStopSignal);
    auto previousTerminate = std::signal(SIGTERM, onStopSignal);
    Log::info("running headless: nothing is shown or heard; Ctrl-C quits");

    bool first = true;
    Clock::time_point next = Clock::now();
    while (!stopSignal && !System::quitRequested() && !timeIsUp(engine, options)) {
        engine.frame(float(Engine::kFixedStep));
        if (first && options.onFirstFrame) options.onFirstFrame();
        first = false;
        // After a stall the clock starts afresh rather than racing through the missed steps.
        next += std::chrono::duration_cast<Clock::duration>(kFramePeriod);
        const Clock::time_point now = Clock::now();
        if (now - next > std::chrono::duration<double>(FrameClock::kLongestFrame)) next = now;
        std::this_thread::sleep_until(next);
    }
    std::signal(SIGINT, previousInterrupt);
    std::signal(SIGTERM, previousTerminate);
}

void run(Engine& engine, const FrontEndOptions& options) {
    if (displayAvailable()) {
        if (runWindowed(engine, options)) return;
        Log::info("no window could be opened; running headless");
    } else {
        Log::info("no display found; running headless");
    }
    runHeadless(engine, options);
}

bool screenshotAfter(Engine& engine, double seconds, const std::filesystem::path& file) {
    engine.runFor(seconds);
    return renderToPng(engine.world(), file);
}

}  // namespace engine
