// The window on an X server without a window manager, as Xvfb runs it: tests/CMakeLists.txt
// plays this test under xvfb-run with LOVEDROPS_BARE_X_SERVER set; elsewhere (a desktop's own
// display, with a window manager of its own) it is skipped. There nobody carries out a
// full-screen request, so what matters is the window the X server really has: full screen
// must cover the display, and back must give the window its size again, with SDL, the
// drawing and the pointer mapping agreeing with the X server each time.

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/engine.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/sdl/game_window.h"
#include "engine/sdl/window_events.h"
#include "engine/system/system_services.h"

// Last: Xlib's macros (None, Bool, Status) would clash with the names above.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Size& size) {
    return out << size.width << " x " << size.height;
}

// The size the X server gives the window.
Size xWindowSize(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    XWindowAttributes attributes;
    XSync(info.info.x11.display, False);
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) return {};
    return {attributes.width, attributes.height};
}

TEST(BareXServerWindow, FullScreenCoversTheDisplayAndBackRestoresTheWindow) {
    if (!getenv("LOVEDROPS_BARE_X_SERVER") || !getenv("DISPLAY"))
        GTEST_SKIP() << "needs an X server of its own (run under xvfb-run)";
    Log::setEchoToStderr(false);
    System::resetToDefaults();
    std::string pattern = (fs::temp_directory_path() / "lovedrops-x11-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        EngineOptions engineOptions;
        engineOptions.storePath = dir / "store.sqlite";
        Engine engine(engineOptions);
        GameWindow::Options options;
        options.width = 540;
        options.height = 960;
        options.renderer = GameWindow::Options::RendererChoice::Software;
        auto window = GameWindow::open(options);
        ASSERT_TRUE(window);
        WindowEvents events(*window, engine.world());
        SDL_Window* sdlWindow = window->sdlWindow();
        SDL_Rect display;
        ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);

        // Lets the X server's answers arrive (the window's new size among them).
        auto settle = [&] {
            for (int i = 0; i < 30; ++i) {
                events.pump();
                engine.frame(float(Engine::kFixedStep));
                window->present(engine.world());
                SDL_Delay(10);
            }
        };
        settle();
        const Size windowed = xWindowSize(sdlWindow);
        ASSERT_EQ(windowed, (Size{540, 960}));
        for (const Size expected :
             {Size{display.w, display.h}, windowed, Size{display.w, display.h}, windowed}) {
            SCOPED_TRACE(expected == windowed ? "back to the window" : "full screen");
            SDL_Event f11{};
            f11.type = SDL_KEYDOWN;
            f11.key.keysym.sym = SDLK_F11;
            SDL_PushEvent(&f11);
            settle();
            EXPECT_EQ(xWindowSize(sdlWindow), expected);
            EXPECT_EQ((Size{window->pixelWidth(), window->pixelHeight()}), expected);
            EXPECT_EQ((Size{System::screenSize().width, System::screenSize().height}), expected);
            // A click at the window's centre lands on the canvas's centre.
            const Vec2 centre = window->letterbox().toCanvas(
                window->pointsToPixels({expected.width / 2.0f, expected.height / 2.0f}));
            EXPECT_NEAR(centre.x, 540, 2);
            EXPECT_NEAR(centre.y, 960, 2);
        }
    }
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}

}  // namespace
}  // namespace engine
