// In a web page the system's opener is the browser itself: the address opens in a new tab.

#include <emscripten.h>

#include "engine/system/url_opener.h"

namespace engine {

void openUrlOnDesktop(const std::string& url) {
    // "noopener": the opened page cannot reach back into the game's.
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
}

}  // namespace engine
