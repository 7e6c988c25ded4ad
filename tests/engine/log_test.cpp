#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/log.h"
#include "engine/resources/data_files.h"
#include "engine/store/store.h"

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
    // Written first so that it is the first line to be dropped.
    Log::error("early");
    writeLines("line ", Log::kKeptLines + 10);
    const std::vector<std::string> kept = Log::captured();
    ASSERT_EQ(kept.size(), Log::kKeptLines);
    EXPECT_EQ(kept.front(), "line 10");
    EXPECT_EQ(kept.back(), "line " + std::to_string(Log::kKeptLines + 9));
    EXPECT_FALSE(Log::contains("early"));
    EXPECT_EQ(Log::errorCount(), 1u);  // counted though no longer kept
    EXPECT_EQ(Log::written(), Log::kKeptLines + 11);

    // A mark is the number of lines written so far, so since(mark) begins with the next line.
    const size_t mark = Log::written();
    Log::info("after the mark");
    EXPECT_EQ(Log::since(mark), std::vector<std::string>{"after the mark"});
    EXPECT_EQ(Log::since(0).size(), Log::kKeptLines);  // what was dropped is gone

    Log::clearCaptured();
    Log::info("after the clear");
    // A mark taken before a clear still works after it: the cleared line is gone and only the
    // newer one is returned.
    EXPECT_EQ(Log::since(mark), std::vector<std::string>{"after the clear"});
}

TEST_F(LogTest, ListenersAndTheFileGetEveryLine) {
    // The process id keeps test runs going on at the same time from sharing a file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("lovedrops_log_test_" + std::to_string(getpid()));
    std::filesystem::remove(file);
    ASSERT_TRUE(Log::setFile(file));
    std::vector<std::string> heard;
    // The callback holds `heard` by reference, so it must be removed before that vector goes out
    // of scope. The level arrives apart from the line, which has no "warning: " prefix here,
    // unlike in the file.
    const Log::ListenerId id = Log::addListener([&](engine::LogLevel level, std::string_view line) {
        heard.push_back((level == engine::LogLevel::Warning ? "w " : "") + std::string(line));
    });
    Log::warning("first");
    writeLines("line ", Log::kKeptLines);
    Log::removeListener(id);
    // Falls between removing the listener and ending the file output, so the file gets one line
    // more than the listener.
    Log::info("unheard");
    Log::setFile({});

    // One warning plus kKeptLines lines: listeners are not held to the ring's limit.
    ASSERT_EQ(heard.size(), Log::kKeptLines + 1);
    EXPECT_EQ(heard.front(), "w first");
    std::ifstream in(file);
    std::string firstLine;
    std::getline(in, firstLine);
    EXPECT_EQ(firstLine, "warning: first");
    // Starts at 1 because getline above has already taken the first line.
    size_t lines = 1;
    for (std::string line; std::getline(in, line);) ++lines;
    EXPECT_EQ(lines, Log::kKeptLines + 2);
    std::filesystem::remove(file);
}

// Whatever a line holds, the log writes it as one line: control characters, DEL and bytes that
// are not UTF-8 as \xNN, so a text from outside can neither start a line of its own nor send a
// terminal escape sequence. Any other UTF-8 text stays as it is.
TEST_F(LogTest, ControlCharactersAndBytesThatAreNotUtf8AreEscapedInEveryOutput) {
    // Each pair is the text logged and the line expected. The nul case gives its length, 7,
    // because a plain C string would end at the nul. Some literals are split because a hex escape
    // swallows every hex digit after it: "\x9b31m" would be read as the single escape \x9b31. A
    // backslash in the input is left alone, so a literal "\x41" looks just like an escape in the
    // output.
    const std::pair<std::string, std::string> cases[] = {
        {"plain ASCII ~!@#$%^&*() \\x41 stays", "plain ASCII ~!@#$%^&*() \\x41 stays"},
        {"GDT\nerror: forged line", "GDT\\x0aerror: forged line"},
        {"carriage\rreturn", "carriage\\x0dreturn"},
        {"tab\there", "tab\\x09here"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {"delete\x7f", "delete\\x7f"},
        {"道具格子无空位！", "道具格子无空位！"},
        {"한 번 더 누르면 종료돼요", "한 번 더 누르면 종료돼요"},
        {"café, 😀, U+10FFFF \xf4\x8f\xbf\xbf", "café, 😀, U+10FFFF \xf4\x8f\xbf\xbf"},
        {"C1 CSI \xc2\x9b"
         "31m",
         "C1 CSI \\xc2\\x9b31m"},
        {"\xff\xfe byte order mark of UTF-16", "\\xff\\xfe byte order mark of UTF-16"},
        {"\x80 stray continuation", "\\x80 stray continuation"},
        {"\xc0\xaf overlong slash", "\\xc0\\xaf overlong slash"},
        {"\xe0\x80\xaf overlong slash", "\\xe0\\x80\\xaf overlong slash"},
        {"\xed\xa0\x80 surrogate", "\\xed\\xa0\\x80 surrogate"},
        {"\xf4\x90\x80\x80 beyond U+10FFFF", "\\xf4\\x90\\x80\\x80 beyond U+10FFFF"},
        {"cut short \xe4\xb8", "cut short \\xe4\\xb8"},
        {"cut by ASCII \xe4\xb8"
         "A",
         "cut by ASCII \\xe4\\xb8A"},
    };
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("lovedrops_log_escape_test_" + std::to_string(getpid()));
    std::filesystem::remove(file);
    ASSERT_TRUE(Log::setFile(file));
    std::vector<std::string> heard;
    const Log::ListenerId id = Log::addListener(
        [&](engine::LogLevel, std::string_view line) { heard.emplace_back(line); });
    for (const auto& [text, expected] : cases) {
        // Logged as errors so that each text also reaches capturedErrors; back() is then the line
        // just written in each list.
        Log::error(text);
        EXPECT_EQ(Log::captured().back(), expected);
        EXPECT_EQ(heard.back(), expected);
        EXPECT_EQ(Log::capturedErrors().back(), expected);
    }
    Log::removeListener(id);
    Log::setFile({});

    std::ifstream in(file);
    std::vector<std::string> fileLines;
    for (std::string line; std::getline(in, line);) fileLines.push_back(line);
    // An equal count shows that the text with a newline in it took one file line, and it keeps the
    // index into `cases` below in range.
    ASSERT_EQ(fileLines.size(), std::size(cases));
    for (size_t i = 0; i < fileLines.size(); ++i)
        EXPECT_EQ(fileLines[i], "error: " + cases[i].second);
    std::filesystem::remove(file);
}

// A FIFO nobody reads would stop the game at the open (or at the first line) for ever, a folder
// keeps nothing: both are refused and the game goes on logging. A device such as /dev/null,
// which outside scripts pass to throw the log away, is taken.
TEST_F(LogTest, AFileThatCannotKeepTheLogIsRefusedWithoutBlocking) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lovedrops_log_fifo_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    for (const std::filesystem::path& file :
         {folder / "fifo", folder, std::filesystem::path("/nonexistent-folder/log.txt")}) {
        EXPECT_FALSE(Log::setFile(file)) << file;
        Log::info("still logged");
        EXPECT_TRUE(Log::contains("still logged"));
    }
    EXPECT_TRUE(Log::setFile("/dev/null"));
    std::filesystem::remove_all(folder);
}

// What is loop thread only stops a debug build at once when another thread calls it, naming the
// function, instead of racing the loop.
TEST(LoopThreadTest, ACallFromAnotherThreadAbortsNamingTheFunction) {
#ifdef NDEBUG
    GTEST_SKIP() << "checked in debug builds only";
#else
    // Each case runs in a fresh run of this test, whose main thread is the loop's.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* function;
        void (*call)();
    };
    const Case cases[] = {
        {"write", [] { Log::info("off the loop"); }},
        {"instance", [] { engine::Store::instance(); }},
        {"setSource", [] { engine::DataFiles::setSource(nullptr); }},
    };
    for (const Case& c : cases) {
        EXPECT_DEATH(
            {
                Log::setEchoToStderr(false);
                Log::info("the loop's own line");
                std::thread(c.call).join();
            },
            std::string(c.function) + "\\(\\) is loop thread only")
            << c.function;
    }
#endif
}

}  // namespace
