#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/system/system_language.h"

namespace engine {

struct ScreenSize {
    int width = 1080;  // pixels, a portrait phone screen until the front end tells otherwise
    int height = 1920;
};

// What the game asks of the device: its language and screen, quitting, opening a web page,
// sharing a text, random numbers. All of it is reached statically from the game loop.
class System {
public:
    using UrlOpener = std::function<void(const std::string& url)>;
    using ShareHandler = std::function<void(const std::string& text)>;

    // The language override if one is set, else the environment's (read at every call).
    static SystemLanguage language();
    // Makes language() answer `code` ("zh-Hans", "zh-Hant", "en", "ja", "ko", "fr", ...) instead of
    // the environment, as scenario files do; an empty code removes the override.
    static void setLanguageOverride(std::string code);

    static ScreenSize screenSize();
    // Called by the front end when the window is created or resized; sizes below 1 are ignored.
    static void setScreenSize(int width, int height);

    // The game loop ends after the frame in which quitting was requested.
    static void requestQuit();
    static bool quitRequested();

    // Opens an http or https address in the user's browser without blocking the game loop.
    // Any other address is refused with a logged error; returns whether it was passed on.
    static bool openUrl(const std::string& url);
    // Replaces the desktop opener (xdg-open); tests record the URL instead. Empty restores it.
    static void setUrlOpener(UrlOpener opener);

    // Offers `text` to other apps. On the desktop: the clipboard (when SDL video is running) and
    // the log line "share: <text>".
    static void share(const std::string& text);
    // Replaces the desktop sharing; empty restores it.
    static void setShareHandler(ShareHandler handler);

    // Restarts the random sequence; the same seed gives the same numbers on every platform.
    // Without a call the sequence is seeded from the system's entropy source.
    static void seedRandom(uint32_t seed);
    // A uniformly drawn integer with minInclusive <= n < maxExclusive (the maximum is excluded).
    // When minInclusive >= maxExclusive the range is empty and minInclusive is returned.
    static int32_t randomRange(int32_t minInclusive, int32_t maxExclusive);

    // Back to the state of a fresh start (no override, default screen, no quit request, desktop
    // opener and sharing, entropy-seeded random): for the headless driver between runs, and tests.
    static void resetToDefaults();
};

}  // namespace engine
