#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class Engine;

struct FrontEndOptions {
    std::string title = "Love Drops";
    // Game time in seconds after which the run ends by itself; none: when the player quits.
    std::optional<double> quitAfterSeconds;
    // Called once, right after the first frame has been shown (start-up timing).
    std::function<void()> onFirstFrame;
};

// Whether a window can be opened here (an X11 or Wayland display is reachable). When it can,
// SDL video is left started for the window to come; SDL_Quit (runWindowed calls it) ends it.
bool displayAvailable();

// Plays the game in a window until it is closed, the game quits, or quitAfterSeconds pass;
// false, having run nothing, when no window can be opened. Frames are shown at the display's
// refresh where vsync works, else at about 60 a second; the game advances in fixed steps of
// Engine::kFixedStep, at most FrameClock::kLongestFrame (1/20 s) a frame. Sound plays through
// SDL_mixer; without an audio device the game runs silent on the headless audio back end,
// with one logged line.
bool runWindowed(Engine& engine, const FrontEndOptions& options = {});

// Runs the game without a window or sound, in fixed steps at the pace of the wall clock,
// until the game quits, quitAfterSeconds pass, or the process gets SIGINT or SIGTERM.
void runHeadless(Engine& engine, const FrontEndOptions& options = {});

// A window when there is a display, else headless after logging
// "no display found; running headless".
void run(Engine& engine, const FrontEndOptions& options = {});

// Runs `seconds` of game time in fixed steps as fast as it can, without a window, then saves
// the canvas as a PNG; false (logged) when the file cannot be written.
bool screenshotAfter(Engine& engine, double seconds, const std::filesystem::path& file);

}  // namespace engine
