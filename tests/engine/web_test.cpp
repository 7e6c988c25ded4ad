#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/web/http_requests.h"
#include "tests/support/local_http_server.h"

namespace {

using namespace std::chrono_literals;
using engine::HttpGet;
using engine::HttpRequests;
using test_support::CannedAnswer;
using test_support::LocalHttpServer;

const std::string kConfigJson = R"({"Banner":"GDT","CP":"CSJ","INFO":"CSJ","VIDEO":"GDT"})";
const std::string kOversizedBody(2 * HttpRequests::kMaxBodyBytes, 'x');

// The answers the tests ask for, by path.
std::map<std::string, CannedAnswer> cannedAnswers() {
    return {
        {"/config.json", CannedAnswer::ok(kConfigJson)},
        {"/missing", CannedAnswer::withStatus("404 Not Found", "no such file")},
        {"/redirect", CannedAnswer::redirect("/config.json")},
        {"/loop", CannedAnswer::redirect("/loop")},
        // libcurl follows ftp redirects unless told otherwise; port 1 has no server behind it.
        {"/to-ftp", CannedAnswer::redirect("ftp://127.0.0.1:1/")},
        {"/huge-declared", CannedAnswer::ok(kOversizedBody)},
        // No length announced: the body ends when the connection closes.
        {"/huge", CannedAnswer::ok(kOversizedBody).withoutLength()},
        {"/slow", CannedAnswer::ok("late").heldFor(300ms)},
        {"/silent", CannedAnswer::never()},
        {"/trickle", CannedAnswer::ok(kConfigJson).trickled(500ms)},
        {"/endless-headers", CannedAnswer::endless("HTTP/1.1 200 OK\r\n",
                                                   "X-Filler: " + std::string(1000, 'h') + "\r\n")},
    };
}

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
    void TearDown() override {
        HttpRequests::shutdown();
        HttpRequests::setAnswerDelayFrames(0);
    }

    LocalHttpServer server{cannedAnswers()};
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
        double timeoutSeconds = 0.5;
    };
    const std::vector<Case> cases = {
        {"connection refused", LocalHttpServer::closedPortUrl(), ""},
        {"local file", "file:///etc/passwd", "\"file\""},
        {"redirect to another protocol", server.url("/to-ftp"), "\"ftp\""},
        {"endless redirects", server.url("/loop"), "redirects"},
        {"undeclared oversized body", server.url("/huge"), "body larger than"},
        {"declared oversized body", server.url("/huge-declared"), "body larger than"},
        {"endless headers", server.url("/endless-headers"), "headers larger than"},
        {"silent server", server.url("/silent"), "timed out"},
        // Two bytes a second: given up by the low-speed limit after 2 s (half the time-out).
        {"trickling server", server.url("/trickle"), "too slow", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::clearCaptured();
        auto request = HttpRequests::get(c.url, c.timeoutSeconds);
        pollUntilDone(*request);
        ASSERT_TRUE(request->done());
        EXPECT_NE(request->error(), "");
        EXPECT_NE(request->error().find(c.errorPart), std::string::npos) << request->error();
        EXPECT_EQ(request->body(), "");
        EXPECT_FALSE(request->succeeded());
        EXPECT_EQ(request->unreachable(), c.name == "connection refused");
        // The caller judges and reports the failure, once.
        EXPECT_TRUE(engine::Log::captured().empty());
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

TEST_F(WebRequests, WithADeliveryDelayEveryOutcomeArrivesAtTheSamePoll) {
    constexpr int kDelay = 5;
    HttpRequests::setAnswerDelayFrames(kDelay);
    auto fast = HttpRequests::get(server.url("/config.json"), 5);
    auto slow = HttpRequests::get(server.url("/slow"), 5);
    auto silent = HttpRequests::get(server.url("/silent"), 0.5);
    auto refused = HttpRequests::get(LocalHttpServer::closedPortUrl(), 5);
    for (int poll = 1; poll < kDelay; ++poll) {
        HttpRequests::poll();
        std::this_thread::sleep_for(20ms);  // long enough for the fast answer and the refusal
        EXPECT_FALSE(fast->done() || slow->done() || silent->done() || refused->done()) << poll;
    }
    HttpRequests::poll();  // waits for the slow answer and the silent server's time-out
    EXPECT_EQ(fast->body(), kConfigJson);
    EXPECT_EQ(slow->body(), "late");
    EXPECT_NE(silent->error().find("timed out"), std::string::npos) << silent->error();
    EXPECT_TRUE(refused->done());
    EXPECT_NE(refused->error(), "");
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
