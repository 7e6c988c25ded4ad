#pragma once

#include <memory>
#include <string>

namespace engine {

// The back end's side of one running request: libcurl's on the desktop (curl_transfer.h), the
// browser's fetch in a web page (http_get_emscripten.cpp).
struct WebTransfer;

// One GET request running in the background; made by HttpRequests::get and advanced by
// HttpRequests::poll on the game loop. Every accessor is a plain read, cheap enough to ask
// every frame. A request reports nothing itself: its caller judges and logs the outcome.
class HttpGet {
public:
    // Use HttpRequests::get; public only so that std::make_shared can build it.
    explicit HttpGet(std::string url);
    ~HttpGet();
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;

    const std::string& url() const { return url_; }
    // True from the frame its outcome is delivered (see HttpRequests::setAnswerDelayFrames);
    // status, body and error are final from then on.
    bool done() const { return done_; }
    // HTTP status of the final response; 0 when no response arrived.
    long status() const { return status_; }
    const std::string& body() const { return body_; }
    // Why the transfer failed; empty when it completed. A 404 is a completed transfer: the caller
    // judges the status. Partly the server's own words (a redirect's address): escape it before
    // logging.
    std::string error() const { return error_; }
    // Failed before any server took the connection: no network, an unknown host, nothing
    // listening. The usual state of a phone offline, unlike a server that misbehaves.
    bool unreachable() const { return unreachable_; }
    // Done, no transport error and a 2xx status.
    bool succeeded() const { return done_ && error_.empty() && status_ >= 200 && status_ < 300; }

    // Stops a running request; it ends done with the error "cancelled". No effect once done.
    void cancel();

private:
    friend class HttpRequests;

    static size_t appendBody(char* data, size_t size, size_t count, void* self);
    static size_t countHeader(char* data, size_t size, size_t count, void* self);
    // Creates the libcurl handle with every safety limit; false when libcurl refuses.
    bool configure(double timeoutSeconds);
    // Takes the outcome of a transfer that libcurl reports finished (its result is stored).
    void finish();
    // Keeps the outcome (error empty: completed) and frees the libcurl handle; done() waits
    // for the delivery.
    void settle(std::string error);
    bool transferring() const { return transfer_ != nullptr; }

    std::string url_;
    std::unique_ptr<WebTransfer> transfer_;  // exists exactly while the transfer runs
    std::string body_;
    bool done_ = false;
    long status_ = 0;
    std::string error_;
    bool unreachable_ = false;
    // The poll at which a delayed delivery is due (HttpRequests' frame count).
    long long dueFrame_ = 0;
};

}  // namespace engine
