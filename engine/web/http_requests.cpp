// The scheduling of web requests, the same on every platform: which requests run, and the
// frame at which each outcome is delivered. The transfers themselves are the platform's
// (http_transfers.cpp: libcurl; http_transfers_emscripten.cpp: the browser's fetch).

#include "engine/web/http_requests.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

}  // namespace

std::shared_ptr<HttpGet> HttpRequests::get(std::string url, double timeoutSeconds) {
    RunningRequests& r = running();
    auto request = std::make_shared<HttpGet>(std::move(url));
    request->dueFrame_ = r.frame + r.answerDelayFrames;
    if (!(timeoutSeconds > 0) || !std::isfinite(timeoutSeconds))
        timeoutSeconds = kDefaultTimeoutSeconds;
    if (std::optional<std::string> refusal = startTransfer(*request, timeoutSeconds))
        request->settle(std::move(*refusal));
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
        if (request.transferring()) endDueTransfer(request);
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
    releaseTransfers();
}

const std::vector<std::shared_ptr<HttpGet>>& HttpRequests::requests() {
    return running().requests;
}

std::shared_ptr<HttpGet> HttpRequests::remove(HttpGet& request) {
    RunningRequests& r = running();
    if (request.transferring()) stopTransfer(request);
    auto found = std::find_if(r.requests.begin(), r.requests.end(),
                              [&](const auto& held) { return held.get() == &request; });
    std::shared_ptr<HttpGet> keepAlive = std::move(*found);
    r.requests.erase(found);
    return keepAlive;
}

}  // namespace engine
