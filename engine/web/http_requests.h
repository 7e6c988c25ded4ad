#pragma once

#include <memory>
#include <string>

#include "engine/web/http_get.h"

namespace engine {

// The process's web requests, all run by one libcurl multi handle so that nothing waits on the
// network: get() only starts a transfer, and the game loop calls poll() once a frame to move
// every transfer along without blocking.
//
// Safety limits of every request: http and https only (redirects included), at most
// kMaxRedirects redirects, a body of at most kMaxBodyBytes, and a total timeout.
class HttpRequests {
public:
    static constexpr long kMaxRedirects = 5;
    static constexpr size_t kMaxBodyBytes = 1024 * 1024;
    static constexpr double kDefaultTimeoutSeconds = 10;

    // Starts a GET of url. The request ends done after at most timeoutSeconds, with an error if
    // the server had not answered by then. A non-positive timeout means the default.
    static std::shared_ptr<HttpGet> get(std::string url,
                                        double timeoutSeconds = kDefaultTimeoutSeconds);

    // Advances every running request without waiting; call once a frame.
    static void poll();

    // Cancels every running request and frees the network resources; get() may start afresh.
    static void shutdown();

private:
    friend class HttpGet;
    // Takes a running request out of the multi handle; returns the registry's reference so the
    // request outlives the call.
    static std::shared_ptr<HttpGet> remove(HttpGet& request);
};

}  // namespace engine
