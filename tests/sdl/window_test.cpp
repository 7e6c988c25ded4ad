// The window front end on SDL's offscreen video driver, which needs no display: events in,
// pointer and back key out, screenshots, and the run loop.

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/engine.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/sdl/front_end.h"
#include "engine/sdl/game_window.h"
#include "engine/sdl/window_events.h"
#include "engine/system/system_services.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEchoToStderr(false);
        Log::clearCaptured();
        System::resetToDefaults();
        std::string pattern = (fs::temp_directory_path() / "lovedrops-window-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("XDG_DATA_HOME", dir_.c_str(), 1);  // where F12 saves
        EngineOptions options;
        options.storePath = dir_ / "store.sqlite";
        engine_ = std::make_unique<Engine>(options);
    }

    void TearDown() override {
        engine_.reset();
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("XDG_DATA_HOME");
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    std::unique_ptr<GameWindow> openWindow() {
        GameWindow::Options options;
        options.width = 540;
        options.height = 960;
        options.renderer = GameWindow::Options::RendererChoice::Software;
        return GameWindow::open(options);
    }

    // Queues an event, lets the window handle it and steps one frame so Input dispatches it.
    bool deliver(WindowEvents& events, SDL_Event event) {
        SDL_PushEvent(&event);
        const bool open = events.pump();
        engine_->frame(float(Engine::kFixedStep));
        return open;
    }

    static SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        return event;
    }

    static SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }

    static SDL_Event key(SDL_Keycode code) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        return event;
    }

    fs::path dir_;
    std::unique_ptr<Engine> engine_;
};

TEST_F(WindowTest, MouseDrivesThePointerInCanvasUnitsThroughTheLetterbox) {
    auto window = openWindow();
    ASSERT_TRUE(window);
    WindowEvents events(*window, engine_->world());

    deliver(events, mouseButton(SDL_MOUSEBUTTONDOWN, 270, 240));
    EXPECT_TRUE(Input::isPointerDown());
    EXPECT_EQ(Input::pointerPosition(), (Vec2{540, 480}));  // 540 x 960 shows the canvas at half

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 54;
    move.motion.y = 96;
    deliver(events, move);
    EXPECT_EQ(Input::pointerPosition(), (Vec2{108, 192}));

    deliver(events, mouseButton(SDL_MOUSEBUTTONUP, 600, -20));  // let go outside the window
    EXPECT_FALSE(Input::isPointerDown());
    EXPECT_TRUE(Input::pointerReleasedThisFrame());
    EXPECT_EQ(Input::pointerPosition(), (Vec2{1080, 0}));

    // Touches reach SDL twice, as fingers and as mouse events from SDL_TOUCH_MOUSEID; only
    // the fingers count.
    deliver(events, mouseButton(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID));
    EXPECT_FALSE(Input::isPointerDown());
}

TEST_F(WindowTest, TheFirstFingerDownHoldsThePointerUntilItLifts) {
    auto window = openWindow();
    ASSERT_TRUE(window);
    WindowEvents events(*window, engine_->world());

    deliver(events, finger(SDL_FINGERDOWN, 0.5f, 0.25f, 7));
    EXPECT_TRUE(Input::isPointerDown());
    EXPECT_EQ(Input::pointerPosition(), (Vec2{540, 480}));
    deliver(events, finger(SDL_FINGERDOWN, 0.1f, 0.1f, 8));  // a second finger
    deliver(events, finger(SDL_FINGERMOTION, 0.1f, 0.1f, 8));
    EXPECT_EQ(Input::pointerPosition(), (Vec2{540, 480}));
    deliver(events, finger(SDL_FINGERUP, 0.1f, 0.1f, 8));
    EXPECT_TRUE(Input::isPointerDown());

    deliver(events, finger(SDL_FINGERMOTION, 0.25f, 0.5f, 7));
    EXPECT_EQ(Input::pointerPosition(), (Vec2{270, 960}));
    deliver(events, finger(SDL_FINGERUP, 0.25f, 0.5f, 7));
    EXPECT_FALSE(Input::isPointerDown());
}

TEST_F(WindowTest, KeysGiveTheBackKeyAndAScreenshotAndClosingEndsThePump) {
    auto window = openWindow();
    ASSERT_TRUE(window);
    WindowEvents events(*window, engine_->world());

    for (SDL_Keycode back : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        deliver(events, key(back));
        EXPECT_TRUE(Input::backPressedThisFrame()) << back;
    }

    deliver(events, key(SDLK_F12));
    int screenshots = 0;  // beside the store the engine was given, not among the player's files
    for (const auto& entry : fs::directory_iterator(dir_))
        if (entry.path().filename().string().starts_with("screenshot-")) ++screenshots;
    EXPECT_EQ(screenshots, 1);
    EXPECT_TRUE(Log::contains("screenshot written to "));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(deliver(events, quit));
}

// F11 covers the whole display with a borderless window and brings the window back; each
// time the window, what is drawn into it and the pointer mapping agree on its size (SDL's own
// full-screen switch, left to a window manager, drew into a strip on a bare X server).
TEST_F(WindowTest, FullScreenAndBackKeepDrawingAndPointerMappingRight) {
    auto window = openWindow();
    ASSERT_TRUE(window);
    WindowEvents events(*window, engine_->world());
    SDL_Rect display;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    struct Step {
        bool fullscreen;
        int width, height;
    };
    for (const Step& step : {Step{true, display.w, display.h}, Step{false, 540, 960},
                             Step{true, display.w, display.h}, Step{false, 540, 960}}) {
        SCOPED_TRACE(step.fullscreen ? "full screen" : "window");
        deliver(events, key(SDLK_F11));
        events.pump();
        EXPECT_EQ(window->isFullscreen(), step.fullscreen);
        int pointsWide = 0, pointsHigh = 0;
        SDL_GetWindowSize(window->sdlWindow(), &pointsWide, &pointsHigh);
        EXPECT_EQ(pointsWide, step.width);
        EXPECT_EQ(pointsHigh, step.height);
        EXPECT_EQ(window->pixelWidth(), step.width);
        EXPECT_EQ(window->pixelHeight(), step.height);
        EXPECT_EQ(System::screenSize().width, step.width);
        EXPECT_EQ(System::screenSize().height, step.height);

        // The window's centre is the canvas's centre, and the canvas's top edge is where the
        // letterbox puts it.
        deliver(events, mouseButton(SDL_MOUSEBUTTONDOWN, step.width / 2, step.height / 2));
        EXPECT_NEAR(Input::pointerPosition().x, 540, 2);
        EXPECT_NEAR(Input::pointerPosition().y, 960, 2);
        const Letterbox box = window->letterbox();
        deliver(events, mouseButton(SDL_MOUSEBUTTONUP, step.width / 2, int(box.top)));
        EXPECT_NEAR(Input::pointerPosition().y, 0, 2);
        window->present(engine_->world());
    }
}

TEST_F(WindowTest, RunsUntilTheGameQuitsOrTheTimeIsUp) {
    FrontEndOptions options;
    options.quitAfterSeconds = 0.5;
    int firstFrames = 0;
    options.onFirstFrame = [&] { ++firstFrames; };
    ASSERT_TRUE(runWindowed(*engine_, options));
    EXPECT_NEAR(engine_->world().time(), 0.5, 1e-6);
    EXPECT_EQ(firstFrames, 1);
    // Opened portrait at 9:16, as large as fits the desktop up to 540 x 960.
    const ScreenSize screen = System::screenSize();
    EXPECT_LE(screen.height, 960);
    EXPECT_GE(screen.height, 160);
    EXPECT_EQ(screen.width, screen.height * 9 / 16);

    // The game quits in its third frame of the next run: the run ends after that frame.
    int frames = 0;
    engine_->world().addSystem(World::Phase::AfterUpdate, [&](float) {
        if (++frames == 3) System::requestQuit();
    });
    options.quitAfterSeconds.reset();
    ASSERT_TRUE(runWindowed(*engine_, options));
    EXPECT_EQ(frames, 3);
}

TEST_F(WindowTest, WithoutADisplayNothingOpensAndTheGameRunsHeadless) {
    unsetenv("SDL_VIDEODRIVER");
    const char* display = getenv("DISPLAY");
    const std::string savedDisplay = display ? display : "";
    unsetenv("DISPLAY");
    setenv("WAYLAND_DISPLAY", "no-such-display", 1);

    EXPECT_FALSE(displayAvailable());
    FrontEndOptions options;
    options.quitAfterSeconds = 0.1;
    run(*engine_, options);
    EXPECT_TRUE(Log::contains("no display found; running headless"));
    EXPECT_NEAR(engine_->world().time(), 0.1, 1e-6);

    unsetenv("WAYLAND_DISPLAY");
    if (!savedDisplay.empty()) setenv("DISPLAY", savedDisplay.c_str(), 1);
}

}  // namespace
}  // namespace engine
