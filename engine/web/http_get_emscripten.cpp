// HttpGet in a web page: the browser's fetch, held to the limits of the desktop's libcurl
// (engine/web/http_get.cpp). The browser follows redirects itself, at most 20 and only to
// http and https; every other limit is the same.

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/web/fetch_transfer.h"
#include "engine/web/http_get.h"
#include "engine/web/http_requests.h"

namespace engine {
namespace {

constexpr unsigned short kHeadersReceived = 2;  // XMLHttpRequest.HEADERS_RECEIVED

WebTransfer* transferOf(emscripten_fetch_t* fetch) {
    return static_cast<WebTransfer*>(fetch->userData);
}

void onEnded(emscripten_fetch_t* fetch) {
    if (WebTransfer* transfer = transferOf(fetch)) transfer->ended = true;
}

// A failed request also ends in the last state, but without a status.
void onProgress(emscripten_fetch_t* fetch) {
    WebTransfer* transfer = transferOf(fetch);
    if (transfer && fetch->readyState >= kHeadersReceived && fetch->status != 0)
        transfer->headersArrived = true;
}

bool isWebAddress(const std::string& url) {
    auto startsWith = [&](std::string_view scheme) {
        return url.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), url.begin(),
                          [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? b + 32 : b); });
    };
    return startsWith("http://") || startsWith("https://");
}

std::string largerThan(const char* what, size_t limit) {
    return std::string(what) + " larger than " + std::to_string(limit) + " bytes";
}

}  // namespace

void WebTransfer::close() {
    if (!fetch) return;
    fetch->userData = nullptr;
    // Emscripten 3.1.6 frees a request still running without stopping its XMLHttpRequest, whose
    // later events would then write into the freed memory: it is stopped first (which is
    // harmless once it has ended).
    EM_ASM(
        {
            var request = Fetch.xhrs[$0 - 1];
            if (request) request.abort();
        },
        fetch->id);
    emscripten_fetch_close(fetch);
    fetch = nullptr;
}

HttpGet::HttpGet(std::string url) : url_(std::move(url)) {}

HttpGet::~HttpGet() = default;

void HttpGet::cancel() {
    if (done_) return;
    std::shared_ptr<HttpGet> keepAlive = HttpRequests::remove(*this);
    settle("cancelled");
    done_ = true;
}

bool HttpGet::configure(double timeoutSeconds) {
    transfer_ = std::make_unique<WebTransfer>();
    // A document address from the outside must never read the page's own files (a relative
    // address would) nor anything but the web.
    if (!isWebAddress(url_)) return false;
    WebTransfer& transfer = *transfer_;
    transfer.startedAt = transfer.windowStartedAt = emscripten_get_now();
    transfer.timeoutMilliseconds = timeoutSeconds * 1000;
    transfer.connectTimeoutMilliseconds =
        std::min(timeoutSeconds, HttpRequests::kConnectTimeoutSeconds) * 1000;
    transfer.lowSpeedMilliseconds =
        std::clamp(std::ceil(timeoutSeconds / 2), 1.0, double(HttpRequests::kLowSpeedSeconds)) *
        1000;

    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // No time-out of the browser's own: the poll judges every limit, and stops the request.
    attributes.timeoutMSecs = 0;
    attributes.userData = &transfer;
    attributes.onsuccess = onEnded;
    attributes.onerror = onEnded;
    attributes.onprogress = onProgress;
    attributes.onreadystatechange = onProgress;
    transfer.fetch = emscripten_fetch(&attributes, url_.c_str());
    return transfer.fetch != nullptr;
}

void HttpGet::finish() {
    WebTransfer& transfer = *transfer_;
    emscripten_fetch_t* fetch = transfer.fetch;
    const double elapsed = emscripten_get_now() - transfer.startedAt;
    std::string error = transfer.refusal;
    // An answer with any status (a 404 too) is a completed transfer; status 0 is no answer.
    const bool answered = fetch != nullptr && fetch->status > 0 && fetch->status < 600;
    if (error.empty() && !answered) {
        unreachable_ = !transfer.headersArrived && elapsed < transfer.connectTimeoutMilliseconds;
        error = unreachable_ ? "the server could not be reached (no network, an unknown host, "
                               "nothing listening, or no cross-origin permission)"
                             : "Operation timed out after " + std::to_string(long(elapsed)) +
                                   " milliseconds";
    }
    if (error.empty()) {
        status_ = fetch->status;
        if (emscripten_fetch_get_response_headers_length(fetch) > HttpRequests::kMaxHeaderBytes)
            error = largerThan("response headers", HttpRequests::kMaxHeaderBytes);
        else if (fetch->numBytes > HttpRequests::kMaxBodyBytes)
            error = largerThan("response body", HttpRequests::kMaxBodyBytes);
        else
            body_.assign(fetch->data, size_t(fetch->numBytes));
    }
    settle(std::move(error));
}

void HttpGet::settle(std::string error) {
    transfer_.reset();
    if (!error.empty()) body_.clear();
    error_ = std::move(error);
}

}  // namespace engine
