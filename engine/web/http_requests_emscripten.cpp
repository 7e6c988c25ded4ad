// HttpRequests in a web page: every request is the browser's, and the game loop's poll checks
// the limits libcurl checks on the desktop (engine/web/http_requests.cpp): the connect time-out,
// the total time-out, the low-speed limit and the body's size.

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/web/fetch_transfer.h"
#include "engine/web/http_requests.h"

namespace engine {
namespace {

struct RunningRequests {
    // Every request not yet delivered. The registry keeps each alive, so a caller may drop its
    // handle early.
    std::vector<std::shared_ptr<HttpGet>> requests;
    long long frame = 0;  // polls so far
    int answerDelayFrames = 0;
};

RunningRequests& running() {
    static RunningRequests instance;
    return instance;
}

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

std::shared_ptr<HttpGet> HttpRequests::get(std::string url, double timeoutSeconds) {
    RunningRequests& r = running();
    auto request = std::make_shared<HttpGet>(std::move(url));
    request->dueFrame_ = r.frame + r.answerDelayFrames;
    if (!(timeoutSeconds > 0) || !std::isfinite(timeoutSeconds))
        timeoutSeconds = kDefaultTimeoutSeconds;
    if (!request->configure(timeoutSeconds))
        request->settle("Protocol not supported: only http and https addresses are fetched");
    // Even a request that never started is delivered as any other, so its frame is the same.
    r.requests.push_back(request);
    return request;
}

void HttpRequests::poll() {
    RunningRequests& r = running();
    ++r.frame;
    advanceTransfers();
    for (size_t i = 0; i < r.requests.size();) {
        HttpGet& request = *r.requests[i];
        const bool due =
            r.answerDelayFrames == 0 ? !request.transferring() : r.frame >= request.dueFrame_;
        if (!due) {
            ++i;
            continue;
        }
        // A page cannot wait for the network: a delayed answer (a scenario played in the page,
        // which runs without giving the browser a turn) whose transfer still runs at its frame
        // ends there, as a time-out would.
        if (request.transferring()) {
            request.transfer_->refusal = "no answer by the frame it was due: a page cannot wait";
            request.finish();
        }
        request.done_ = true;
        r.requests.erase(r.requests.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void HttpRequests::setAnswerDelayFrames(int frames) {
    running().answerDelayFrames = std::max(frames, 0);
}

void HttpRequests::shutdown() {
    RunningRequests& r = running();
    while (!r.requests.empty()) r.requests.back()->cancel();
}

void HttpRequests::advanceTransfers() {
    const double now = emscripten_get_now();
    for (const std::shared_ptr<HttpGet>& request : running().requests) {
        if (!request->transferring()) continue;
        WebTransfer& transfer = *request->transfer_;
        if (!transfer.ended) {
            transfer.refusal = limitBroken(transfer, now);
            if (transfer.refusal.empty()) continue;
        }
        request->finish();
    }
}

std::shared_ptr<HttpGet> HttpRequests::remove(HttpGet& request) {
    RunningRequests& r = running();
    auto found = std::find_if(r.requests.begin(), r.requests.end(),
                              [&](const auto& held) { return held.get() == &request; });
    std::shared_ptr<HttpGet> keepAlive = std::move(*found);
    r.requests.erase(found);
    return keepAlive;
}

}  // namespace engine
