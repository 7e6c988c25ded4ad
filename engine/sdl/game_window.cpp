#include "engine/sdl/game_window.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "engine/log/log.h"

namespace engine {
namespace {

constexpr int kLargestOpeningHeight = 960;     // pixels: half the canvas
constexpr float kShareOfDesktopHeight = 0.9f;  // leaves room for panels and the title bar

// Portrait 9:16, as tall as fits the usable part of the first display, at most 540 x 960.
SDL_Point openingSize() {
    int height = kLargestOpeningHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
        height = std::min(height, int(usable.h * kShareOfDesktopHeight));
    height = std::max(height, 160);
    return {height * 9 / 16, height};
}

// A GPU shows as a DRM render node (or NVIDIA's own device); without one, Mesa's OpenGL runs
// on the CPU.
bool hasGpuDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return std::filesystem::exists("/dev/nvidia0", error);
#else
    return true;
#endif
}

bool useSoftwareRenderer(GameWindow::Options::RendererChoice choice) {
    using Choice = GameWindow::Options::RendererChoice;
    if (choice != Choice::Automatic) return choice == Choice::Software;
    return SDL_getenv("SDL_RENDER_DRIVER") == nullptr && !hasGpuDevice();
}

SDL_Renderer* createRenderer(SDL_Window* window, const GameWindow::Options& options) {
    if (useSoftwareRenderer(options.renderer)) {
        // Present through X11's shared memory rather than through an OpenGL texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    const Uint32 flags = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    return renderer || flags == 0 ? renderer : SDL_CreateRenderer(window, -1, 0);
}

}  // namespace

bool GameWindow::startVideo() {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // Without either variable there is nothing to connect to, and trying costs: SDL would end
    // up on its offscreen driver, which loads Mesa (a tenth of a second, 40 MB).
    if (!asked && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY is set");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string driver = SDL_GetCurrentVideoDriver();
    const bool invisible = driver == "offscreen" || driver == "dummy";
    if (invisible && !(asked && driver == asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetError("the X11 or Wayland display cannot be reached");
        return false;
    }
    return true;
}

std::unique_ptr<GameWindow> GameWindow::open(const Options& options) {
    // Taps on an unfocused window count, and Android's back key arrives as a key.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (!startVideo()) {
        Log::info(std::string("no display found: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<GameWindow> window(new GameWindow());
    const SDL_Point size = options.width > 0 && options.height > 0
                               ? SDL_Point{options.width, options.height}
                               : openingSize();
    window->window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window->window_ == nullptr) {
        Log::error(std::string("window cannot be opened: ") + SDL_GetError());
        return nullptr;
    }
    window->sdlRenderer_ = createRenderer(window->window_, options);
    if (window->sdlRenderer_ == nullptr) {
        Log::error(std::string("window has no renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(window->sdlRenderer_, &info);
    // SDL's software renderer claims vsync but never waits for the display.
    window->vsync_ =
        (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
    window->rendererName_ = info.name;
    window->renderer_ = std::make_unique<Renderer>(window->sdlRenderer_);
    if (options.decodingThreads > 0)
        window->renderer_->decodePicturesOnWorkers(options.decodingThreads);
    Log::info("window " + std::to_string(size.x) + "x" + std::to_string(size.y) + ", renderer " +
              window->rendererName_ + (window->vsync_ ? " with vsync" : " without vsync"));
    return window;
}

GameWindow::~GameWindow() {
    renderer_.reset();  // its textures belong to the SDL renderer
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GameWindow::present(const World& world) {
    renderer_->draw(world, letterbox());
    SDL_RenderPresent(sdlRenderer_);
}

int GameWindow::pixelWidth() const {
    int width = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &width, nullptr);
    return width;
}

int GameWindow::pixelHeight() const {
    int height = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, nullptr, &height);
    return height;
}

Vec2 GameWindow::pointsToPixels(Vec2 windowPoint) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (width < 1 || height < 1) return windowPoint;
    return {windowPoint.x * pixelWidth() / width, windowPoint.y * pixelHeight() / height};
}

// Full screen is a borderless window over the whole display, not one of SDL's full-screen
// modes: those leave the switch to a window manager, and on an X display without one the window
// keeps its size while SDL reports the display's, so the canvas is drawn into a strip and the
// pointer mapped for a window that is not there. Moving and sizing a window works on any
// display, and the window reports the size it really gets.
void GameWindow::toggleFullscreen() {
    if (fullscreen_) {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        fullscreen_ = false;
        return;
    }
    SDL_Rect display;
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) != 0) {
        Log::warning(std::string("full screen: the display's size is unknown: ") + SDL_GetError());
        return;
    }
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
    fullscreen_ = true;
}

}  // namespace engine
