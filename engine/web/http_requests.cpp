#include "engine/web/http_requests.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/web/curl_transfer.h"

namespace engine {
namespace {

// A poll that waits for a due transfer looks at it this often, in milliseconds; libcurl's own
// timers (the time-outs) wake it sooner.
constexpr int kWaitSliceMilliseconds = 100;

struct RunningRequests {
    CURLM* multi = nullptr;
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

bool curlReady() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

CURLM* multiHandle() {
    RunningRequests& r = running();
    if (!r.multi) r.multi = curl_multi_init();
    return r.multi;
}

}  // namespace

std::shared_ptr<HttpGet> HttpRequests::get(std::string url, double timeoutSeconds) {
    RunningRequests& r = running();
    auto request = std::make_shared<HttpGet>(std::move(url));
    request->dueFrame_ = r.frame + r.answerDelayFrames;
    if (!(timeoutSeconds > 0) || !std::isfinite(timeoutSeconds))
        timeoutSeconds = kDefaultTimeoutSeconds;
    CURLM* multi = curlReady() ? multiHandle() : nullptr;
    if (!multi || !request->configure(timeoutSeconds) ||
        curl_multi_add_handle(multi, request->transfer_->easy) != CURLM_OK)
        request->settle("libcurl could not start the request");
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
        if (request.transferring()) waitForTransfer(request);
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
    if (r.multi) curl_multi_cleanup(r.multi);
    r.multi = nullptr;
}

void HttpRequests::advanceTransfers() {
    CURLM* multi = running().multi;
    if (!multi) return;
    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        HttpGet* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        // The message is freed with the handle's removal: keep its result first.
        request->transfer_->result = message->data.result;
        curl_multi_remove_handle(multi, message->easy_handle);
        request->finish();
    }
}

void HttpRequests::waitForTransfer(const HttpGet& request) {
    // Ends: every transfer has a time-out of its own.
    while (request.transferring()) {
        curl_multi_poll(running().multi, nullptr, 0, kWaitSliceMilliseconds, nullptr);
        advanceTransfers();
    }
}

std::shared_ptr<HttpGet> HttpRequests::remove(HttpGet& request) {
    RunningRequests& r = running();
    if (request.transferring()) curl_multi_remove_handle(r.multi, request.transfer_->easy);
    auto found = std::find_if(r.requests.begin(), r.requests.end(),
                              [&](const auto& held) { return held.get() == &request; });
    std::shared_ptr<HttpGet> keepAlive = std::move(*found);
    r.requests.erase(found);
    return keepAlive;
}

}  // namespace engine
