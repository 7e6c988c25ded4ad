#include "engine/log/log.h"

#include <cstdio>

namespace engine {
namespace {

struct LogState {
    std::vector<std::string> lines;
    std::vector<std::string> errorLines;
    size_t errors = 0;
    bool echo = true;
};

LogState& state() {
    static LogState instance;
    return instance;
}

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}

}  // namespace

void Log::write(LogLevel level, std::string_view line) {
    LogState& s = state();
    s.lines.emplace_back(line);
    if (level == LogLevel::Error) {
        ++s.errors;
        s.errorLines.emplace_back(line);
    }
    if (s.echo) std::fprintf(stderr, "%s%.*s\n", prefix(level), int(line.size()), line.data());
}

const std::vector<std::string>& Log::captured() {
    return state().lines;
}

bool Log::contains(std::string_view text) {
    for (const std::string& line : state().lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

size_t Log::errorCount() {
    return state().errors;
}

const std::vector<std::string>& Log::capturedErrors() {
    return state().errorLines;
}

void Log::clearCaptured() {
    state().lines.clear();
    state().errorLines.clear();
    state().errors = 0;
}

void Log::setEchoToStderr(bool echo) {
    state().echo = echo;
}

}  // namespace engine
