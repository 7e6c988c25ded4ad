#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace test_support {

// One canned answer of LocalHttpServer.
struct CannedAnswer {
    std::string status = "200 OK";
    std::string body;
    std::string extraHeaders;  // whole header lines, each ending in "\r\n"
    // Held this long before answering; a hold longer than the test means "never answers".
    std::chrono::milliseconds delay{0};
    // Off: no Content-Length, the body ends when the connection closes.
    bool announceLength = true;
    // Sent as it stands in place of the status line and the headers (a server that breaks the
    // protocol); the body follows it.
    std::string rawAnswer;
    // Sent again and again after the answer until the client hangs up or the test ends.
    std::string repeatedForEver;
    // The body is sent this many times over, without being held that large (a 10 MB body).
    size_t bodyRepeats = 1;
    // The answer goes out a byte at a time with this pause after each (0: all at once).
    std::chrono::milliseconds pauseBetweenBytes{0};

    static CannedAnswer ok(std::string body) { return withStatus("200 OK", std::move(body)); }
    static CannedAnswer withStatus(std::string status, std::string body) {
        CannedAnswer answer;
        answer.status = std::move(status);
        answer.body = std::move(body);
        return answer;
    }
    static CannedAnswer redirect(std::string_view location) {
        CannedAnswer answer = withStatus("302 Found", "");
        answer.extraHeaders = "Location: " + std::string(location) + "\r\n";
        return answer;
    }
    // Holds the connection for the whole test without a word.
    static CannedAnswer never() { return ok("").heldFor(std::chrono::hours(1)); }
    // `start` as it stands, then `part` for ever: endless headers, endless chunks.
    static CannedAnswer endless(std::string start, std::string part) {
        CannedAnswer answer;
        answer.rawAnswer = std::move(start);
        answer.repeatedForEver = std::move(part);
        return answer;
    }

    CannedAnswer heldFor(std::chrono::milliseconds hold) const {
        CannedAnswer answer = *this;
        answer.delay = hold;
        return answer;
    }
    CannedAnswer withoutLength() const {
        CannedAnswer answer = *this;
        answer.announceLength = false;
        return answer;
    }
    CannedAnswer bodyTimes(size_t repeats) const {
        CannedAnswer answer = *this;
        answer.bodyRepeats = repeats;
        return answer;
    }
    CannedAnswer trickled(std::chrono::milliseconds pause) const {
        CannedAnswer answer = *this;
        answer.pauseBetweenBytes = pause;
        return answer;
    }
};

// A tiny HTTP server on 127.0.0.1 (an ephemeral port) with canned answers per path; a path
// it does not know gets its connection closed unanswered. Each connection gets its own thread,
// so a held request does not hold up the others.
class LocalHttpServer {
public:
    explicit LocalHttpServer(std::map<std::string, CannedAnswer> answers)
        : answers_(std::move(answers)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = loopback(0);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 16);
        port_ = boundPort(listener_);
        acceptor_ = std::thread([this] { acceptLoop(); });
    }

    ~LocalHttpServer() {
        stopping_ = true;
        acceptor_.join();
        for (std::thread& worker : workers_) worker.join();
        close(listener_);
    }

    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }

    // How many requests for `path` have arrived.
    int requestCount(const std::string& path) const {
        std::lock_guard lock(countMutex_);
        auto found = requestCounts_.find(path);
        return found == requestCounts_.end() ? 0 : found->second;
    }

    // An address where nothing listens: the connection is refused.
    static std::string closedPortUrl(std::string_view path = "/config.json") {
        int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = loopback(0);
        bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        const int port = boundPort(probe);
        close(probe);
        return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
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
        {
            std::lock_guard lock(countMutex_);
            ++requestCounts_[path];
        }
        auto found = answers_.find(path);
        if (found != answers_.end() && waitUnlessStopping(found->second.delay))
            reply(client, found->second);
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

    void reply(int client, const CannedAnswer& answer) {
        std::string head = answer.rawAnswer;
        if (head.empty()) {
            head = "HTTP/1.1 " + answer.status + "\r\nConnection: close\r\n" + answer.extraHeaders;
            if (answer.announceLength)
                head +=
                    "Content-Length: " + std::to_string(answer.body.size() * answer.bodyRepeats) +
                    "\r\n";
            head += "\r\n";
        }
        if (!sendPaced(client, head, answer.pauseBetweenBytes)) return;
        for (size_t i = 0; i < answer.bodyRepeats; ++i)
            if (!sendPaced(client, answer.body, answer.pauseBetweenBytes)) return;
        if (!answer.repeatedForEver.empty())
            while (sendAll(client, answer.repeatedForEver)) {
            }
    }

    bool sendPaced(int client, std::string_view data, std::chrono::milliseconds pause) {
        if (pause.count() == 0) return sendAll(client, data);
        for (size_t i = 0; i < data.size(); ++i)
            if (!sendAll(client, data.substr(i, 1)) || !waitUnlessStopping(pause)) return false;
        return true;
    }

    // False when the client hung up or the test ended first.
    bool sendAll(int client, std::string_view data) {
        size_t sent = 0;
        while (sent < data.size()) {
            // A client that stops reading must not keep the server from ending with the test.
            pollfd writable{client, POLLOUT, 0};
            if (stopping_) return false;
            if (::poll(&writable, 1, 20) <= 0) continue;
            // The client may hang up early (an oversized body): no SIGPIPE for that.
            const ssize_t n = send(client, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<size_t>(n);
        }
        return true;
    }

    // False when the test ended first.
    bool waitUnlessStopping(std::chrono::milliseconds delay) {
        const auto deadline = std::chrono::steady_clock::now() + delay;
        while (std::chrono::steady_clock::now() < deadline) {
            if (stopping_) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    const std::map<std::string, CannedAnswer> answers_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    std::vector<std::thread> workers_;  // touched only by the acceptor thread until it is joined
    mutable std::mutex countMutex_;
    std::map<std::string, int> requestCounts_;
};

}  // namespace test_support
