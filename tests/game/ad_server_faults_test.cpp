// The ad-configuration server fault matrix: servers that never answer, trickle, never end their
// headers or their body, send far too much, redirect where they must not, or answer garbage
// (selectors that name no network among it).
// Whatever the server does, the game goes on, logs one clear error naming the address, serves
// every kind of ad through "CSJ", and the transfer ends within its time-out.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/web/http_requests.h"
#include "tests/game/ads_fixture.h"

namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using test_support::CannedAnswer;
using test_support::LocalHttpServer;
using Clock = std::chrono::steady_clock;

// The fetch's time-out in these runs (setting "adConfigTimeoutSeconds"), shorter than the
// game's 10 s so that the matrix stays quick.
constexpr double kTimeoutSeconds = 2;
// Real time a case may take beyond its time-out (start-up, a slow sanitizer build) before it
// counts as a hang.
constexpr double kGraceSeconds = 2;
// An error line quotes the server at most this long, in bytes.
constexpr size_t kLongestErrorLine = 600;

// 10 MB, sent as 10,240 times 1 KiB so that the server holds only the kibibyte.
const CannedAnswer kTenMegabytes = CannedAnswer::ok(std::string(1024, 'x')).bodyTimes(10 * 1024);
const std::string kValidDocument = R"({"Banner":"GDT","CP":"GDT","INFO":"GDT","VIDEO":"GDT"})";

struct FaultCase {
    std::string name;
    CannedAnswer answer;      // served at "/<name>/ConAd.json"
    std::string errorPart;    // the error line says this
    std::string addressTail;  // appended to the served address (an address that is itself bad)
};

const std::vector<FaultCase>& faultCases() {
    static const std::vector<FaultCase> cases = {
        {"never-answers", CannedAnswer::never(), "too slow", ""},
        {"one-byte-a-second", CannedAnswer::ok(kValidDocument).trickled(1s), "too slow", ""},
        {"endless-headers",
         CannedAnswer::endless("HTTP/1.1 200 OK\r\n",
                               "X-Filler: " + std::string(1000, 'h') + "\r\n"),
         "headers larger than", ""},
        {"endless-chunks",
         CannedAnswer::endless("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
                               "400\r\n" + std::string(1024, 'c') + "\r\n"),
         "body larger than", ""},
        {"ten-megabytes-declared", kTenMegabytes, "body larger than", ""},
        {"ten-megabytes-undeclared", kTenMegabytes.withoutLength(), "body larger than", ""},
        {"redirect-to-file", CannedAnswer::redirect("file:///etc/passwd"), "\"file\"", ""},
        {"redirect-loop", CannedAnswer::redirect("/redirect-loop/ConAd.json"), "redirects", ""},
        {"not-json", CannedAnswer::ok("<html>\x1b[31m\n[error] forged\0</html>"s),
         "cannot be read as JSON", ""},
        {"truncated-json", CannedAnswer::ok(R"({"Banner":"GDT","CP":")" + std::string(200000, 'G')),
         "cannot be read as JSON", ""},
        {"wrong-types", CannedAnswer::ok(R"({"Banner":["GDT"],"CP":{},"INFO":null,"VIDEO":true})"),
         "\"Banner\" is not a string", ""},
        {"huge-numbers",
         CannedAnswer::ok(R"({"Banner":1e999999,"CP":)" + std::string(5000, '9') + "}"),
         "cannot be read as JSON", ""},
        {"not-found", CannedAnswer::withStatus("404 Not Found", kValidDocument), "HTTP status 404",
         ""},
        {"server-error", CannedAnswer::withStatus("500 Internal Server Error", kValidDocument),
         "HTTP status 500", ""},
        {"control-characters-in-address", CannedAnswer::ok(kValidDocument), "",
         "\n[error] forged\x1b[2J"},
        // Selectors that name no network: each kind stays on "CSJ".
        {"unknown-selector",
         CannedAnswer::ok(R"({"Banner":"NOPE","CP":"GDT","INFO":"GDT","VIDEO":"GDT"})"),
         "\"Banner\" names no network: \"NOPE\"", ""},
        {"selector-of-blanks",
         CannedAnswer::ok(R"({"Banner":" GDT ","CP":"GDT","INFO":"GDT","VIDEO":"GDT"})"),
         "\"Banner\" names no network", ""},
        {"control-characters-in-selector",
         CannedAnswer::ok(
             R"({"Banner":"GDT\n[error] forged\u001b[2J\u0000","CP":"GDT","INFO":"GDT","VIDEO":"GDT"})"),
         "\"Banner\" names no network: \"GDT\\x0a[error] forged\\x1b[2J\\x00\"", ""},
        {"endless-selector",
         CannedAnswer::ok(R"({"Banner":")" + std::string(500000, 'G') +
                          R"(","CP":"GDT","INFO":"GDT","VIDEO":"GDT"})"),
         "\"Banner\" names no network: \"GGG", ""},
    };
    return cases;
}

std::map<std::string, CannedAnswer> faultAnswers() {
    std::map<std::string, CannedAnswer> answers;
    for (const FaultCase& c : faultCases()) answers["/" + c.name + "/ConAd.json"] = c.answer;
    answers["/good/ConAd.json"] = CannedAnswer::ok(kValidDocument);
    return answers;
}

// The process's peak resident memory so far, in KiB (VmHWM of /proc/self/status).
long peakResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

bool hasControlCharacter(const std::string& text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
    return false;
}

class AdServerFaults : public AdsTest {
protected:
    // What went wrong in one case; empty when it passed.
    std::vector<std::string> playCase(const FaultCase& c, double& seconds) {
        restart();
        const std::string address = server.url("/" + c.name + "/ConAd.json") + c.addressTail;
        game::Settings::override("adConfigAddress", address);
        game::Settings::override("adConfigTimeoutSeconds", std::to_string(kTimeoutSeconds));
        const Clock::time_point started = Clock::now();
        loadInit();
        const double startedAt = driver->world().time();
        int frames = 0;
        const bool ended = runUntil(
            [] {
                return countLinesStartingWith("AdCon:") == 4 || engine::Log::errorCount() > 0 ||
                       !facade().JsonString.empty();
            },
            &frames);
        seconds = std::chrono::duration<double>(Clock::now() - started).count();

        std::vector<std::string> problems;
        if (!ended) problems.push_back("the fetch never ended");
        const std::vector<std::string> errors = engine::Log::capturedErrors();
        if (errors.size() != 1) problems.push_back(std::to_string(errors.size()) + " error lines");
        for (const std::string& error : errors) {
            if (error.find(address.substr(0, address.size() - c.addressTail.size())) ==
                std::string::npos)
                problems.push_back("the error names no address: " + error);
            if (error.find(c.errorPart) == std::string::npos)
                problems.push_back("the error does not say \"" + c.errorPart + "\": " + error);
            if (hasControlCharacter(error)) problems.push_back("a raw control character: " + error);
            if (error.size() > kLongestErrorLine)
                problems.push_back("an error line of " + std::to_string(error.size()) + " bytes");
        }
        if (driver->world().time() - startedAt > frames * engine::Engine::kFixedStep + 1e-6)
            problems.push_back("game time ran ahead of the frames");
        if (selectors() != std::array<std::string, 4>{"CSJ", "CSJ", "CSJ", "CSJ"})
            problems.push_back("selectors " + facade().Banner + " " + facade().CP + " " +
                               facade().INFO + " " + facade().VIDEO);
        if (facade().JsonString.size() > engine::HttpRequests::kMaxBodyBytes)
            problems.push_back("kept a body of " + std::to_string(facade().JsonString.size()));

        // The game plays on: the bridges start their units and a banner goes to "CSJ".
        driver->advance(2.1);
        const size_t mark = driver->logMark();
        facade().ShowBanner();
        if (nativeCallsSince(mark) !=
            std::vector<std::string>{"MainActivity.BannerloadExpressAd_600_90()"})
            problems.push_back("the banner did not go to CSJ");
        return problems;
    }

    std::array<std::string, 4> selectors() {
        return {facade().Banner, facade().CP, facade().INFO, facade().VIDEO};
    }

    LocalHttpServer server{faultAnswers()};
};

TEST_F(AdServerFaults, EveryFaultEndsInTimeWithOneErrorAndEveryKindOnCsj) {
    // A good server first (not a case: its selectors are not "CSJ"), so that the memory peak
    // compared with already holds a game and one fetch.
    double seconds = 0;
    playCase({"good", CannedAnswer::ok(kValidDocument), "", ""}, seconds);
    const long memoryBefore = peakResidentKilobytes();
    int failures = 0;
    int hangs = 0;
    double longest = 0;
    std::string longestCase;
    for (const FaultCase& c : faultCases()) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> problems = playCase(c, seconds);
        for (const std::string& problem : problems) ADD_FAILURE() << problem;
        failures += !problems.empty();
        const bool hang = seconds > kTimeoutSeconds + kGraceSeconds;
        if (hang) ADD_FAILURE() << "took " << seconds << " s";
        hangs += hang;
        if (seconds > longest) {
            longest = seconds;
            longestCase = c.name;
        }
    }
    std::printf(
        "ad-server fault matrix: %zu cases, %d failures, %d hangs (bound %.1f s), longest %.2f s "
        "(%s), peak memory growth %ld KiB\n",
        faultCases().size(), failures, hangs, kTimeoutSeconds + kGraceSeconds, longest,
        longestCase.c_str(), peakResidentKilobytes() - memoryBefore);
}

}  // namespace
