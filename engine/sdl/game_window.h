#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/letterbox.h"
#include "engine/render/renderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class World;

// The desktop window the game is played in: portrait, resizable, the canvas letterboxed into
// it, drawn by SDL's default renderer (the GPU's, or Mesa's rasterizer where there is none).
class GameWindow {
public:
    struct Options {
        std::string title = "Love Drops";
        // Zero: as large as fits the desktop's usable height, up to 540 x 960.
        int width = 0;
        int height = 0;
        bool vsync = true;  // wait for the display's refresh when presenting, where it can
        // Automatic: SDL's default renderer when the machine has a GPU (or SDL_RENDER_DRIVER
        // names one), else SDL's software renderer. Without a GPU the default is OpenGL on
        // Mesa's CPU rasterizer, which here starts about 150 ms slower, takes about 75 MB more
        // and draws a frame slower than the software renderer with its quad cache.
        enum class RendererChoice { Automatic, SdlDefault, Software };
        RendererChoice renderer = RendererChoice::Automatic;
        // Threads decoding pictures off the loop. One: while it decodes the next picture the
        // loop makes the texture of the last; three reached the start screen no sooner (its
        // background takes as long as the rest together) and kept more decoded pictures in
        // memory at once (0.6 MB more at the peak). None: each picture is decoded on the loop
        // when it is first drawn (a web page has no threads).
        unsigned decodingThreads = 1;
    };

    // Starts SDL video on a real display; false when there is none: neither DISPLAY nor
    // WAYLAND_DISPLAY is set, or SDL reaches neither. SDL 2.26 falls back to its "offscreen"
    // video driver then, which would open windows nobody sees: that driver and "dummy" count
    // as no display unless SDL_VIDEODRIVER asks for them. Each success must be matched by
    // SDL_QuitSubSystem(SDL_INIT_VIDEO), which the window's destructor does.
    static bool startVideo();

    // Starts SDL video; none (logged) when there is no display or no window can be opened.
    static std::unique_ptr<GameWindow> open(const Options& options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Draws the world's current state and shows it.
    void present(const World& world);

    // The output's size in pixels (more than the window's size in points on high-DPI screens).
    int pixelWidth() const;
    int pixelHeight() const;
    Letterbox letterbox() const { return Letterbox::fit(pixelWidth(), pixelHeight()); }
    // A mouse position (window points) in output pixels.
    Vec2 pointsToPixels(Vec2 windowPoint) const;

    // Between the window and a borderless window covering its whole display.
    void toggleFullscreen();
    bool isFullscreen() const { return fullscreen_; }
    bool presentsWithVsync() const { return vsync_; }
    SDL_Window* sdlWindow() const { return window_; }
    const std::string& rendererName() const { return rendererName_; }

private:
    GameWindow() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    bool vsync_ = false;
    std::string rendererName_;
    bool fullscreen_ = false;
    // Where the window was and how large, to go back to from full screen.
    struct Bounds {
        int x = 0, y = 0, w = 0, h = 0;
    } windowed_;
};

}  // namespace engine
