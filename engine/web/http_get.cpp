#include "engine/web/http_get.h"

#include <algorithm>
#include <cmath>

#include "engine/web/curl_transfer.h"
#include "engine/web/http_requests.h"

namespace engine {
namespace {

long milliseconds(double seconds) {
    return static_cast<long>(seconds * 1000);
}

// The low-speed window, in whole seconds as libcurl counts it: half the time-out, at least 1 s,
// at most HttpRequests::kLowSpeedSeconds.
long lowSpeedSeconds(double timeoutSeconds) {
    const double half = std::ceil(timeoutSeconds / 2);
    return static_cast<long>(std::clamp(half, 1.0, double(HttpRequests::kLowSpeedSeconds)));
}

std::string largerThan(const char* what, size_t limit) {
    return std::string(what) + " larger than " + std::to_string(limit) + " bytes";
}

}  // namespace

HttpGet::HttpGet(std::string url) : url_(std::move(url)) {}

HttpGet::~HttpGet() = default;

void HttpGet::cancel() {
    if (done_) return;
    std::shared_ptr<HttpGet> keepAlive = HttpRequests::remove(*this);
    settle("cancelled");
    done_ = true;
}

size_t HttpGet::appendBody(char* data, size_t size, size_t count, void* self) {
    HttpGet& request = *static_cast<HttpGet*>(self);
    const size_t bytes = size * count;
    if (request.body_.size() + bytes > HttpRequests::kMaxBodyBytes) {
        request.transfer_->refusal = largerThan("response body", HttpRequests::kMaxBodyBytes);
        return 0;  // libcurl aborts the transfer when the callback takes less than it was given
    }
    request.body_.append(data, bytes);
    return bytes;
}

size_t HttpGet::countHeader(char*, size_t size, size_t count, void* self) {
    WebTransfer& transfer = *static_cast<HttpGet*>(self)->transfer_;
    const size_t bytes = size * count;
    transfer.headerBytes += bytes;
    if (transfer.headerBytes > HttpRequests::kMaxHeaderBytes) {
        transfer.refusal = largerThan("response headers", HttpRequests::kMaxHeaderBytes);
        return 0;
    }
    return bytes;
}

bool HttpGet::configure(double timeoutSeconds) {
    transfer_ = std::make_unique<WebTransfer>();
    CURL* easy = transfer_->easy;
    if (!easy) return false;
    CURLcode result = CURLE_OK;
    auto set = [&](CURLoption option, auto value) {
        if (result == CURLE_OK) result = curl_easy_setopt(easy, option, value);
    };
    set(CURLOPT_URL, url_.c_str());
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_ERRORBUFFER, transfer_->errorText.data());
    set(CURLOPT_WRITEFUNCTION, &HttpGet::appendBody);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_HEADERFUNCTION, &HttpGet::countHeader);
    set(CURLOPT_HEADERDATA, this);
    // Signals would interrupt the game; timeouts work without them.
    set(CURLOPT_NOSIGNAL, 1L);
    // A document address from the outside must never read local files or reach other services.
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, HttpRequests::kMaxRedirects);
    // Refuses a declared oversized body up front; appendBody catches an undeclared one.
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(HttpRequests::kMaxBodyBytes));
    set(CURLOPT_TIMEOUT_MS, milliseconds(timeoutSeconds));
    set(CURLOPT_CONNECTTIMEOUT_MS,
        milliseconds(std::min(timeoutSeconds, HttpRequests::kConnectTimeoutSeconds)));
    // A server that stalls or trickles is given up before the whole time-out has passed.
    set(CURLOPT_LOW_SPEED_LIMIT, HttpRequests::kLowSpeedBytesPerSecond);
    set(CURLOPT_LOW_SPEED_TIME, lowSpeedSeconds(timeoutSeconds));
    return result == CURLE_OK;
}

void HttpGet::finish() {
    const WebTransfer& transfer = *transfer_;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status_);
    std::string error;
    unreachable_ = transfer.result == CURLE_COULDNT_CONNECT ||
                   transfer.result == CURLE_COULDNT_RESOLVE_HOST ||
                   transfer.result == CURLE_COULDNT_RESOLVE_PROXY;
    if (!transfer.refusal.empty())
        error = transfer.refusal;
    else if (transfer.result == CURLE_FILESIZE_EXCEEDED)
        error = largerThan("response body", HttpRequests::kMaxBodyBytes);
    else if (transfer.result != CURLE_OK)
        error = transfer.errorText[0] != '\0' ? transfer.errorText.data()
                                              : curl_easy_strerror(transfer.result);
    settle(std::move(error));
}

void HttpGet::settle(std::string error) {
    transfer_.reset();
    // A failed transfer's partial body is of no use to anyone.
    if (!error.empty()) body_.clear();
    error_ = std::move(error);
}

}  // namespace engine
