#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/log.h"

namespace {

using engine::Log;

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEchoToStderr(false);
        Log::clearCaptured();
    }
    static void writeLines(const std::string& stem, size_t count) {
        for (size_t i = 0; i < count; ++i) Log::info(stem + std::to_string(i));
    }
};

// A long run keeps only the last lines in memory; marks count every line written.
TEST_F(LogTest, TheRingKeepsTheLastLinesAndMarksCountEveryLine) {
    Log::error("early");
    writeLines("line ", Log::kKeptLines + 10);
    const std::vector<std::string> kept = Log::captured();
    ASSERT_EQ(kept.size(), Log::kKeptLines);
    EXPECT_EQ(kept.front(), "line 10");
    EXPECT_EQ(kept.back(), "line " + std::to_string(Log::kKeptLines + 9));
    EXPECT_FALSE(Log::contains("early"));
    EXPECT_EQ(Log::errorCount(), 1u);  // counted though no longer kept
    EXPECT_EQ(Log::written(), Log::kKeptLines + 11);

    const size_t mark = Log::written();
    Log::info("after the mark");
    EXPECT_EQ(Log::since(mark), std::vector<std::string>{"after the mark"});
    EXPECT_EQ(Log::since(0).size(), Log::kKeptLines);  // what was dropped is gone

    Log::clearCaptured();
    Log::info("after the clear");
    EXPECT_EQ(Log::since(mark), std::vector<std::string>{"after the clear"});
}

TEST_F(LogTest, ListenersAndTheFileGetEveryLine) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("lovedrops_log_test_" + std::to_string(getpid()));
    std::filesystem::remove(file);
    ASSERT_TRUE(Log::setFile(file));
    std::vector<std::string> heard;
    const Log::ListenerId id = Log::addListener([&](engine::LogLevel level, std::string_view line) {
        heard.push_back((level == engine::LogLevel::Warning ? "w " : "") + std::string(line));
    });
    Log::warning("first");
    writeLines("line ", Log::kKeptLines);
    Log::removeListener(id);
    Log::info("unheard");
    Log::setFile({});

    ASSERT_EQ(heard.size(), Log::kKeptLines + 1);
    EXPECT_EQ(heard.front(), "w first");
    std::ifstream in(file);
    std::string firstLine;
    std::getline(in, firstLine);
    EXPECT_EQ(firstLine, "warning: first");
    size_t lines = 1;
    for (std::string line; std::getline(in, line);) ++lines;
    EXPECT_EQ(lines, Log::kKeptLines + 2);
    std::filesystem::remove(file);
}

TEST_F(LogTest, AnUnwritableFileIsRefused) {
    EXPECT_FALSE(Log::setFile("/nonexistent-folder/log.txt"));
    Log::info("still logged");
    EXPECT_TRUE(Log::contains("still logged"));
}

}  // namespace
