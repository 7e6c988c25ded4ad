// The web transfers of a page: every request is the browser's, and the game loop's poll checks
// the limits libcurl checks on the desktop (http_transfers.cpp): the connect time-out, the total
// time-out, the low-speed limit and the body's size. The scheduling is http_requests.cpp.

#include <emscripten.h>

#include "engine/web/fetch_transfer.h"
#include "engine/web/http_requests.h"

namespace engine {
namespace {

// Bytes received so far (the browser counts them as they arrive).
uint64_t received(const emscripten_fetch_t& fetch) {
    return fetch.dataOffset + fetch.numBytes;
}

// Why a running transfer must stop now, or empty.
std::string limitBroken(WebTransfer& transfer, double now) {
    const emscripten_fetch_t& fetch = *transfer.fetch;
    const double elapsed = now - transfer.startedAt;
    if (elapsed >= transfer.timeoutMilliseconds)
        return "Operation timed out after " + std::to_string(long(elapsed)) + " milliseconds";
    if (!transfer.headersArrived && elapsed >= transfer.connectTimeoutMilliseconds)
        return "Connection timed out after " + std::to_string(long(elapsed)) + " milliseconds";
    if (fetch.totalBytes > HttpRequests::kMaxBodyBytes ||
        received(fetch) > HttpRequests::kMaxBodyBytes)
        return "response body larger than " + std::to_string(HttpRequests::kMaxBodyBytes) +
               " bytes";
    if (now - transfer.windowStartedAt >= transfer.lowSpeedMilliseconds) {
        const double seconds = (now - transfer.windowStartedAt) / 1000;
        if (double(received(fetch) - transfer.bytesAtWindowStart) <
            HttpRequests::kLowSpeedBytesPerSecond * seconds)
            return "Operation too slow: less than " +
                   std::to_string(HttpRequests::kLowSpeedBytesPerSecond) + " bytes/sec for " +
                   std::to_string(long(seconds)) + " seconds";
        transfer.windowStartedAt = now;
        transfer.bytesAtWindowStart = received(fetch);
    }
    return {};
}

}  // namespace

std::optional<std::string> HttpRequests::startTransfer(HttpGet& request, double timeoutSeconds) {
    if (!request.configure(timeoutSeconds))
        return "Protocol not supported: only http and https addresses are fetched";
    return std::nullopt;
}

void HttpRequests::advanceTransfers() {
    const double now = emscripten_get_now();
    for (const std::shared_ptr<HttpGet>& request : requests()) {
        if (!request->transferring()) continue;
        WebTransfer& transfer = *request->transfer_;
        if (!transfer.ended) {
            transfer.refusal = limitBroken(transfer, now);
            if (transfer.refusal.empty()) continue;
        }
        request->finish();
    }
}

// A page cannot wait for the network: a delayed answer (a scenario played in the page, which
// runs without giving the browser a turn) whose transfer still runs at its frame ends there, as a
// time-out would.
void HttpRequests::endDueTransfer(HttpGet& request) {
    request.transfer_->refusal = "no answer by the frame it was due: a page cannot wait";
    request.finish();
}

// Cancelling the request aborts its fetch (HttpGet::cancel); nothing more is held here.
void HttpRequests::stopTransfer(HttpGet&) {}
void HttpRequests::releaseTransfers() {}

}  // namespace engine
