// In a web page the system's opener is the browser itself: the address opens in a new tab.

#include <emscripten.h>

#include <functional>
#include <string>

#include "engine/log/log.h"
#include "engine/system/url_opener.h"

namespace engine {
namespace {

std::function<void(const std::string&)>& failureListener() {
    static std::function<void(const std::string&)> listener;
    return listener;
}

}  // namespace

void openUrlOnDesktop(const std::string& url) {
    // "noopener": the opened page cannot reach back into the game's. With it window.open
    // answers null even when the tab opened, so only a throw (a page that may open no
    // windows) counts as a failure.
    const int opened = EM_ASM_INT(
        {
            try {
                window.open(UTF8ToString($0), "_blank", "noopener");
                return 1;
            } catch (e) {
                return 0;
            }
        },
        url.c_str());
    if (opened) return;
    Log::error("open url: the page may open no tab for " + url);
    if (failureListener()) failureListener()(url);
}

// The tab opens at once or not at all: nothing to look after.
void pollUrlOpeners() {}

void setUrlFailureListener(std::function<void(const std::string& url)> listener) {
    failureListener() = std::move(listener);
}

}  // namespace engine
