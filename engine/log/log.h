#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Plain text log lines. Every line goes to stderr (unless silenced) and to an in-memory
// capture that tests and the headless driver read back.
class Log {
public:
    static void info(std::string_view line) { write(LogLevel::Info, line); }
    static void warning(std::string_view line) { write(LogLevel::Warning, line); }
    static void error(std::string_view line) { write(LogLevel::Error, line); }
    static void write(LogLevel level, std::string_view line);

    // Lines written since the last clear, in order, without the level prefix.
    static const std::vector<std::string>& captured();
    static bool contains(std::string_view text);
    static size_t errorCount();
    // The error lines among them, in order.
    static const std::vector<std::string>& capturedErrors();
    static void clearCaptured();

    // Tests silence stderr to keep their output readable; the capture still records.
    static void setEchoToStderr(bool echo);
};

}  // namespace engine
