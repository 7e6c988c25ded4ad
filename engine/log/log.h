#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Plain text log lines. Every line goes to stderr (unless silenced), to the log file when one
// is set, to the listeners, and to an in-memory ring of the last kKeptLines lines that tests
// and the headless driver read back. Each call writes exactly one line: control characters and
// bytes that are not UTF-8 are written as \xNN (see printableForLog), everywhere it goes. The ring
// keeps a long run's memory flat; whoever needs to see every line of a run (the scenario runner's
// `expect log`) listens.
//
// Loop thread only (engine/log/loop_thread.h): code on another thread keeps what it would log
// for the loop to write.
class Log {
public:
    // Lines the ring keeps: a few minutes of a busy level, far more than a failure report's
    // tail of 30.
    static constexpr size_t kKeptLines = 2000;

    static void info(std::string_view line) { write(LogLevel::Info, line); }
    static void warning(std::string_view line) { write(LogLevel::Warning, line); }
    static void error(std::string_view line) { write(LogLevel::Error, line); }
    static void write(LogLevel level, std::string_view line);

    // The kept lines written since the last clear, oldest first, without the level prefix.
    static std::vector<std::string> captured();
    // How many lines were written since the last clear (kept or not): a mark for since().
    static size_t written();
    // The kept lines written after `mark` (a value of written()); a mark from before the last
    // clear counts from the clear.
    static std::vector<std::string> since(size_t mark);
    static bool contains(std::string_view text);
    static size_t errorCount();
    // The error lines among them, in order.
    static const std::vector<std::string>& capturedErrors();
    static void clearCaptured();

    // Tests silence stderr to keep their output readable; the capture still records.
    static void setEchoToStderr(bool echo);
    // Appends every line, with its level prefix, to `file` from now on (an empty path stops
    // it). False, with stderr told why, when the file cannot be opened or is neither a
    // regular file nor a device such as /dev/null (a FIFO, a folder): a log file never blocks
    // the game.
    static bool setFile(const std::filesystem::path& file);

    // Listeners hear every line as it is written (without the prefix), until removed.
    using ListenerId = size_t;
    static ListenerId addListener(std::function<void(LogLevel, std::string_view)> listener);
    static void removeListener(ListenerId id);
};

}  // namespace engine
