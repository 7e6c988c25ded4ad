// The desktop's web transfers: one libcurl multi handle, moved along by the game loop's poll
// (the scheduling is http_requests.cpp).

#include "engine/web/curl_transfer.h"
#include "engine/web/http_requests.h"

namespace engine {
namespace {

// A poll that waits for a due transfer looks at it this often, in milliseconds; libcurl's own
// timers (the time-outs) wake it sooner.
constexpr int kWaitSliceMilliseconds = 100;

CURLM*& multiSlot() {
    static CURLM* multi = nullptr;
    return multi;
}

bool curlReady() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

CURLM* multiHandle() {
    CURLM*& multi = multiSlot();
    if (!multi) multi = curl_multi_init();
    return multi;
}

}  // namespace

std::optional<std::string> HttpRequests::startTransfer(HttpGet& request, double timeoutSeconds) {
    CURLM* multi = curlReady() ? multiHandle() : nullptr;
    if (!multi || !request.configure(timeoutSeconds) ||
        curl_multi_add_handle(multi, request.transfer_->easy) != CURLM_OK)
        return "libcurl could not start the request";
    return std::nullopt;
}

void HttpRequests::advanceTransfers() {
    CURLM* multi = multiSlot();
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

void HttpRequests::endDueTransfer(HttpGet& request) {
    // Ends: every transfer has a time-out of its own.
    while (request.transferring()) {
        curl_multi_poll(multiSlot(), nullptr, 0, kWaitSliceMilliseconds, nullptr);
        advanceTransfers();
    }
}

void HttpRequests::stopTransfer(HttpGet& request) {
    curl_multi_remove_handle(multiSlot(), request.transfer_->easy);
}

void HttpRequests::releaseTransfers() {
    if (multiSlot()) curl_multi_cleanup(multiSlot());
    multiSlot() = nullptr;
}

}  // namespace engine
