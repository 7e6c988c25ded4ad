/*
 * Checks that analytics events end up as JSON lines on disk and that bad text or an unwritable
 * path does not raise an exception. Analytics and Log hold process-wide state, so the fixture sets
 * both to known values before each test and undoes the Analytics part afterwards. Tests record
 * through Analytics, then reread the file from a fresh temporary directory and compare whole lines
 * or parsed fields.
 */
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/analytics/analytics.h"
#include "engine/log/log.h"

namespace {

namespace fs = std::filesystem;
using engine::Analytics;
using engine::Log;

std::vector<std::string> lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> result;
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

class AnalyticsTest : public testing::Test {
protected:
    void SetUp() override {
        Log::setEchoToStderr(false);
        Log::clearCaptured();
        std::string pattern = (fs::temp_directory_path() / "lovedrops-analytics-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so pattern must be a writable string and
        // holds the real directory name only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
        file_ = directory_ / "analytics.jsonl";
        Analytics::setFile(file_);
        // 2026-12-23T04:50:00Z
        Analytics::setClock([] { return std::chrono::system_clock::from_time_t(1798001400); });
    }

    void TearDown() override {
        // Analytics is reset before the directory goes, so later tests neither write to a deleted
        // path nor see the frozen clock.
        Analytics::setFile("");
        Analytics::setClock({});
        fs::remove_all(directory_);
    }

    fs::path directory_;
    fs::path file_;
};

TEST_F(AnalyticsTest, EachEventAppendsOneJsonLine) {
    Analytics::levelBegin("3");
    Analytics::event("level_begin", "25");
    EXPECT_EQ(lines(file_),
              (std::vector<std::string>{
                  R"({"event":"level_begin","level":"3","time":"2026-12-23T04:50:00Z"})",
                  R"({"event":"level_begin","level":"25","time":"2026-12-23T04:50:00Z"})"}));
}

TEST_F(AnalyticsTest, TextIsEscapedAndBadUtf8DoesNotThrow) {
    Analytics::event("quote\"and\nnewline", "关卡");
    Analytics::event("bad", "\xff\xfe");
    std::vector<std::string> written = lines(file_);
    ASSERT_EQ(written.size(), 2u);
    nlohmann::json first = nlohmann::json::parse(written[0]);
    EXPECT_EQ(first["event"], "quote\"and\nnewline");
    EXPECT_EQ(first["level"], "关卡");
    // Neither byte can occur in UTF-8, so each becomes its own U+FFFD: two bytes in, two
    // characters out.
    EXPECT_EQ(nlohmann::json::parse(written[1])["level"],
              "\uFFFD\uFFFD");  // replacement characters
}

TEST_F(AnalyticsTest, WallClockTimeIsIsoUtc) {
    Analytics::setClock({});
    Analytics::levelBegin("1");
    std::vector<std::string> written = lines(file_);
    ASSERT_EQ(written.size(), 1u);
    std::string time = nlohmann::json::parse(written[0])["time"];
    EXPECT_TRUE(std::regex_match(time, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)"))) << time;
}

TEST_F(AnalyticsTest, EmptyFileDisablesRecording) {
    Analytics::setFile("");
    Analytics::levelBegin("1");
    // Naming the file in SetUp did not create it either, so the directory is still empty.
    EXPECT_TRUE(fs::is_empty(directory_));
    EXPECT_EQ(Log::errorCount(), 0u);
}

TEST_F(AnalyticsTest, UnwritableFileIsLoggedOnceAndNeverThrows) {
    // The parent directory does not exist and is not created on demand, so both writes fail, yet
    // the error count stays at 1.
    Analytics::setFile(directory_ / "missing" / "analytics.jsonl");
    EXPECT_NO_THROW(Analytics::levelBegin("1"));
    EXPECT_NO_THROW(Analytics::levelBegin("2"));
    EXPECT_EQ(Log::errorCount(), 1u);
    EXPECT_TRUE(Log::contains("analytics: cannot write"));
}

}  // namespace
