#include "engine/system/system_services.h"

#include <SDL.h>

#include <optional>
#include <random>

#include "engine/log/log.h"
#include "engine/system/url_opener.h"

namespace engine {
namespace {

struct SystemState {
    std::optional<SystemLanguage> languageOverride;
    ScreenSize screen;
    bool quitRequested = false;
    System::UrlOpener urlOpener;
    System::ShareHandler shareHandler;
    std::mt19937 random{std::random_device{}()};
};

SystemState& state() {
    static SystemState instance;
    return instance;
}

void shareOnDesktop(const std::string& text) {
    // SDL's clipboard needs the video subsystem; the headless game has none and only logs.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) != 0)
        Log::warning(std::string("share: the clipboard refused the text: ") + SDL_GetError());
    Log::info("share: " + text);
}

// A uniform draw from 0..range-1. Taking the generator's output modulo range alone would favour
// the low values whenever range does not divide 2^32, so outputs from the incomplete last block
// are drawn again. mt19937's outputs are fixed by the standard, which makes this portable where
// std::uniform_int_distribution is not.
uint32_t uniformBelow(std::mt19937& generator, uint64_t range) {
    constexpr uint64_t kOutputs = uint64_t(1) << 32;
    const uint64_t acceptedOutputs = kOutputs - kOutputs % range;
    uint64_t output = generator();
    while (output >= acceptedOutputs) output = generator();
    return uint32_t(output % range);
}

}  // namespace

SystemLanguage System::language() {
    if (state().languageOverride) return *state().languageOverride;
    return systemLanguageFromEnvironment();
}

void System::setLanguageOverride(std::string code) {
    if (code.empty()) {
        state().languageOverride.reset();
        return;
    }
    SystemLanguage language = parseSystemLanguage(code);
    if (language == SystemLanguage::Unknown)
        Log::warning("language override \"" + code + "\" names no known language");
    state().languageOverride = language;
}

ScreenSize System::screenSize() {
    return state().screen;
}

void System::setScreenSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::warning("screen size " + std::to_string(width) + "x" + std::to_string(height) +
                     " ignored");
        return;
    }
    state().screen = {width, height};
}

void System::requestQuit() {
    state().quitRequested = true;
}

bool System::quitRequested() {
    return state().quitRequested;
}

bool System::openUrl(const std::string& url) {
    if (!isOpenableUrl(url)) return false;
    if (state().urlOpener) {
        state().urlOpener(url);
    } else {
        openUrlOnDesktop(url);
    }
    return true;
}

void System::setUrlOpener(UrlOpener opener) {
    state().urlOpener = std::move(opener);
}

void System::share(const std::string& text) {
    if (state().shareHandler) {
        state().shareHandler(text);
    } else {
        shareOnDesktop(text);
    }
}

void System::setShareHandler(ShareHandler handler) {
    state().shareHandler = std::move(handler);
}

void System::seedRandom(uint32_t seed) {
    state().random.seed(seed);
}

int32_t System::randomRange(int32_t minInclusive, int32_t maxExclusive) {
    if (minInclusive >= maxExclusive) return minInclusive;
    uint64_t range = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
    return int32_t(int64_t(minInclusive) + uniformBelow(state().random, range));
}

void System::resetToDefaults() {
    state() = SystemState{};
}

}  // namespace engine
