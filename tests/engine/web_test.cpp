#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/web/http_requests.h"

namespace {

using namespace std::chrono_literals;
using engine::HttpGet;
using engine::HttpRequests;

const std::string kConfigJson = R"({"Banner":"GDT","CP":"CSJ","INFO":"CSJ","VIDEO":"GDT"})";
const std::string kOversizedBody(2 * HttpRequests::kMaxBodyBytes, 'x');

// A tiny HTTP server on 127.0.0.1 with canned answers per path. Each connection gets its own
// thread, so a held request does not hold up the others.
class CannedServer {
public:
    CannedServer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = loopback(0);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 16);
        port_ = boundPort(listener_);
        acceptor_ = std::thread([this] { acceptLoop(); });
    }

    ~CannedServer() {
        stopping_ = true;
        acceptor_.join();
        for (std::thread& worker : workers_) worker.join();
        close(listener_);
    }

    std::string url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }

    // An address where nothing listens: the connection is refused.
    static std::string closedPortUrl() {
        int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = loopback(0);
        bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        const int port = boundPort(probe);
        close(probe);
        return "http://127.0.0.1:" + std::to_string(port) + "/config.json";
    }

private:
    static sockaddr_in loopback(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

    static int boundPort(int socket) {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
        return ntohs(address.sin_port);
    }

    void acceptLoop() {
        while (!stopping_) {
            pollfd waiting{listener_, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int client = accept(listener_, nullptr, nullptr);
            if (client >= 0) workers_.emplace_back([this, client] { serve(client); });
        }
    }

    void serve(int client) {
        const std::string path = readRequestPath(client);
        if (path == "/config.json") reply(client, "200 OK", kConfigJson);
        if (path == "/missing") reply(client, "404 Not Found", "no such file");
        if (path == "/redirect") reply(client, "302 Found", "", "Location: /config.json\r\n");
        if (path == "/loop") reply(client, "302 Found", "", "Location: /loop\r\n");
        // libcurl follows ftp redirects unless told otherwise; port 1 has no server behind it.
        if (path == "/to-ftp") reply(client, "302 Found", "", "Location: ftp://127.0.0.1:1/\r\n");
        if (path == "/huge-declared") reply(client, "200 OK", kOversizedBody);
        if (path == "/huge") {
            // No length announced: the body ends when the connection closes.
            sendAll(client, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + kOversizedBody);
        }
        if (path == "/slow" && waitUnlessStopping(300ms)) reply(client, "200 OK", "late");
        if (path == "/silent") waitUnlessStopping(1h);
        close(client);
    }

    static std::string readRequestPath(int client) {
        std::string request;
        char buffer[512];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t received = recv(client, buffer, sizeof buffer, 0);
            if (received <= 0) return "";
            request.append(buffer, static_cast<size_t>(received));
        }
        const size_t start = request.find(' ') + 1;
        return request.substr(start, request.find(' ', start) - start);
    }

    static void reply(int client, std::string_view status, const std::string& body,
                      std::string_view extraHeaders = "") {
        sendAll(client, "HTTP/1.1 " + std::string(status) + "\r\nConnection: close\r\n" +
                            std::string(extraHeaders) +
                            "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    }

    static void sendAll(int client, const std::string& data) {
        size_t sent = 0;
        while (sent < data.size()) {
            // The client may hang up early (an oversized body): no SIGPIPE for that.
            const ssize_t n = send(client, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }

    // False when the test ended first.
    bool waitUnlessStopping(std::chrono::milliseconds delay) {
        const auto deadline = std::chrono::steady_clock::now() + delay;
        while (std::chrono::steady_clock::now() < deadline)
            if (stopping_)
                return false;
            else
                std::this_thread::sleep_for(5ms);
        return true;
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    std::vector<std::thread> workers_;  // touched only by the acceptor thread until it is joined
};

// Runs the game loop as the game does, a poll and a short frame at a time, until the request is
// done or a generous safety cap runs out. Returns the number of polls.
int pollUntilDone(const HttpGet& request) {
    constexpr int kMaxPolls = 2000;  // 10 s of 5 ms frames
    int polls = 0;
    while (!request.done() && polls < kMaxPolls) {
        HttpRequests::poll();
        ++polls;
        if (!request.done()) std::this_thread::sleep_for(5ms);
    }
    return polls;
}

class WebRequests : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEchoToStderr(false);
        engine::Log::clearCaptured();
    }
    void TearDown() override { HttpRequests::shutdown(); }

    CannedServer server;
};

TEST_F(WebRequests, CompletedTransfersReportStatusAndBody) {
    struct Case {
        std::string path;
        long status;
        std::string body;
        bool succeeded;
    };
    const std::vector<Case> cases = {
        {"/config.json", 200, kConfigJson, true},
        {"/missing", 404, "no such file", false},
        {"/redirect", 200, kConfigJson, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = HttpRequests::get(server.url(c.path), 1);
        pollUntilDone(*request);
        ASSERT_TRUE(request->done());
        EXPECT_EQ(request->error(), "");
        EXPECT_EQ(request->status(), c.status);
        EXPECT_EQ(request->body(), c.body);
        EXPECT_EQ(request->succeeded(), c.succeeded);
    }
}

TEST_F(WebRequests, TransportFailuresEndWithAnErrorAndNoBody) {
    struct Case {
        std::string name;
        std::string url;
        std::string errorPart;
    };
    const std::vector<Case> cases = {
        {"connection refused", CannedServer::closedPortUrl(), ""},
        {"local file", "file:///etc/passwd", "\"file\""},
        {"redirect to another protocol", server.url("/to-ftp"), "\"ftp\""},
        {"endless redirects", server.url("/loop"), "redirects"},
        {"undeclared oversized body", server.url("/huge"), "larger than"},
        {"declared oversized body", server.url("/huge-declared"), "larger than"},
        {"silent server", server.url("/silent"), "timed out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::clearCaptured();
        auto request = HttpRequests::get(c.url, 0.5);
        pollUntilDone(*request);
        ASSERT_TRUE(request->done());
        EXPECT_NE(request->error(), "");
        EXPECT_NE(request->error().find(c.errorPart), std::string::npos) << request->error();
        EXPECT_EQ(request->body(), "");
        EXPECT_FALSE(request->succeeded());
        EXPECT_TRUE(engine::Log::contains("web: GET " + c.url + " failed"));
    }
}

TEST_F(WebRequests, PollingNeverWaitsForTheServer) {
    auto request = HttpRequests::get(server.url("/slow"), 5);
    const int polls = pollUntilDone(*request);
    // The server holds its answer for 300 ms; a poll that waited for it would end the loop
    // in one or two turns.
    EXPECT_GE(polls, 10);
    EXPECT_TRUE(request->succeeded());
    EXPECT_EQ(request->body(), "late");
}

TEST_F(WebRequests, ConcurrentRequestsEachGetTheirOwnAnswer) {
    auto slow = HttpRequests::get(server.url("/slow"), 5);
    auto missing = HttpRequests::get(server.url("/missing"), 5);
    auto config = HttpRequests::get(server.url("/config.json"), 5);
    pollUntilDone(*slow);
    pollUntilDone(*missing);
    pollUntilDone(*config);
    EXPECT_EQ(slow->body(), "late");
    EXPECT_EQ(missing->status(), 404);
    EXPECT_EQ(config->body(), kConfigJson);
}

TEST_F(WebRequests, CancelEndsARunningRequestForGood) {
    auto request = HttpRequests::get(server.url("/slow"), 5);
    HttpRequests::poll();
    request->cancel();
    EXPECT_TRUE(request->done());
    EXPECT_EQ(request->error(), "cancelled");
    std::this_thread::sleep_for(400ms);  // the server's answer would have come by now
    HttpRequests::poll();
    EXPECT_EQ(request->error(), "cancelled");
    EXPECT_EQ(request->body(), "");
}

TEST_F(WebRequests, ShutdownEndsRunningRequestsAndLaterOnesStillWork) {
    auto silent = HttpRequests::get(server.url("/silent"), 5);
    auto dropped = HttpRequests::get(server.url("/silent"), 5);
    dropped.reset();  // the caller lost interest; the registry still owns the transfer
    HttpRequests::poll();
    HttpRequests::shutdown();
    EXPECT_TRUE(silent->done());
    EXPECT_NE(silent->error(), "");

    auto later = HttpRequests::get(server.url("/config.json"), 1);
    pollUntilDone(*later);
    EXPECT_TRUE(later->succeeded());
}

}  // namespace
