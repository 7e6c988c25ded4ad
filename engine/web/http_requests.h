#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/web/http_get.h"

namespace engine {

// The process's web requests, all run by one libcurl multi handle so that nothing waits on the
// network: get() only starts a transfer, and the game loop calls poll() once a frame to move
// every transfer along without blocking.
//
// Safety limits of every request: http and https only (redirects included), at most
// kMaxRedirects redirects, headers of at most kMaxHeaderBytes and a body of at most
// kMaxBodyBytes, a total time-out, and a low-speed limit that gives up a stalled or trickling
// server after half the time-out (at most kLowSpeedSeconds).
//
// When an outcome is delivered: by default at the first poll after the transfer ends (the
// window). With setAnswerDelayFrames(n), at exactly the n-th poll after the request started,
// whatever the network did meanwhile (headless runs, so that the same input plays the same
// way); a transfer still running then is waited for in that poll, for at most its time-out.
class HttpRequests {
public:
    static constexpr long kMaxRedirects = 5;
    static constexpr size_t kMaxHeaderBytes = 64 * 1024;
    static constexpr size_t kMaxBodyBytes = 1024 * 1024;
    static constexpr double kDefaultTimeoutSeconds = 10;
    // A server that does not even accept the connection gets this long at most, in seconds.
    static constexpr double kConnectTimeoutSeconds = 5;
    // Slower than this for the low-speed window counts as stalled; a configuration document
    // of a few hundred bytes arrives far faster on any live connection.
    static constexpr long kLowSpeedBytesPerSecond = 100;
    static constexpr long kLowSpeedSeconds = 5;

    // Starts a GET of url. Its transfer ends after at most timeoutSeconds, with an error if the
    // server had not answered by then. A non-positive timeout means the default.
    static std::shared_ptr<HttpGet> get(std::string url,
                                        double timeoutSeconds = kDefaultTimeoutSeconds);

    // Advances every running request and delivers the outcomes that are due; call once a frame.
    // Never waits, unless a delivery delay is set and a due transfer is still running.
    static void poll();

    // 0 (the default): deliver each outcome as soon as it arrives. n > 0: deliver each at the
    // n-th poll after its request started. Applies to requests started from now on.
    static void setAnswerDelayFrames(int frames);

    // Cancels every running request and frees the network resources; get() may start afresh.
    static void shutdown();

private:
    friend class HttpGet;
    // What the platform's transfers do (http_transfers.cpp, http_transfers_emscripten.cpp):
    // start `request`'s transfer, or why it cannot start;
    static std::optional<std::string> startTransfer(HttpGet& request, double timeoutSeconds);
    // move every transfer along without waiting, and settle those that ended;
    static void advanceTransfers();
    // end the transfer of a request whose delivery is due (the desktop waits for it, for at
    // most its time-out);
    static void endDueTransfer(HttpGet& request);
    // take a running transfer out before its request is dropped;
    static void stopTransfer(HttpGet& request);
    // free what the transfers hold, once every request is gone.
    static void releaseTransfers();

    // The requests not yet delivered.
    static const std::vector<std::shared_ptr<HttpGet>>& requests();
    // Takes `request` out of the running requests; returns the registry's reference so the
    // request outlives the call.
    static std::shared_ptr<HttpGet> remove(HttpGet& request);
};

}  // namespace engine
