#pragma once

#include <emscripten/fetch.h>

#include <cstdint>
#include <string>

namespace engine {

// The browser's side of one running HttpGet in a web page (the page's WebTransfer): an
// emscripten_fetch request (an XMLHttpRequest underneath) and what the poll needs to hold it to
// the same limits as libcurl on the desktop. The browser's callbacks only mark what happened;
// the game loop's poll reads the outcome, so nothing of the game runs from a network event.
struct WebTransfer {
    WebTransfer() = default;
    ~WebTransfer() { close(); }
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    // Ends the browser's request; its callbacks no longer reach this transfer.
    void close();

    emscripten_fetch_t* fetch = nullptr;
    double startedAt = 0;  // milliseconds of emscripten_get_now()
    double timeoutMilliseconds = 0;
    double connectTimeoutMilliseconds = 0;
    double lowSpeedMilliseconds = 0;  // the low-speed window
    double windowStartedAt = 0;
    uint64_t bytesAtWindowStart = 0;
    bool ended = false;           // the browser reported the end: an answer or an error
    bool headersArrived = false;  // a server answered (so it was reachable)
    // Why the poll stopped the request (a limit or a time-out); empty while it runs freely.
    std::string refusal;
};

}  // namespace engine
