#include "engine/web/http_requests.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log/log.h"
#include "engine/web/curl_transfer.h"

namespace engine {
namespace {

struct RunningRequests {
    CURLM* multi = nullptr;
    // The registry keeps each running request alive, so a caller may drop its handle early.
    std::vector<std::shared_ptr<HttpGet>> requests;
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
    auto request = std::make_shared<HttpGet>(std::move(url));
    if (!(timeoutSeconds > 0) || !std::isfinite(timeoutSeconds))
        timeoutSeconds = kDefaultTimeoutSeconds;
    CURLM* multi = curlReady() ? multiHandle() : nullptr;
    if (!multi || !request->configure(timeoutSeconds) ||
        curl_multi_add_handle(multi, request->transfer_->easy) != CURLM_OK) {
        Log::error("web: cannot start GET " + request->url());
        request->end("libcurl could not start the request");
        return request;
    }
    running().requests.push_back(request);
    return request;
}

void HttpRequests::poll() {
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
        std::shared_ptr<HttpGet> keepAlive = remove(*request);
        request->finish();
    }
}

void HttpRequests::shutdown() {
    RunningRequests& r = running();
    while (!r.requests.empty()) r.requests.back()->cancel();
    if (r.multi) curl_multi_cleanup(r.multi);
    r.multi = nullptr;
}

std::shared_ptr<HttpGet> HttpRequests::remove(HttpGet& request) {
    RunningRequests& r = running();
    curl_multi_remove_handle(r.multi, request.transfer_->easy);
    auto found = std::find_if(r.requests.begin(), r.requests.end(),
                              [&](const auto& held) { return held.get() == &request; });
    std::shared_ptr<HttpGet> keepAlive = std::move(*found);
    r.requests.erase(found);
    return keepAlive;
}

}  // namespace engine
