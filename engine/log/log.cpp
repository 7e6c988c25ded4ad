#include "engine/log/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <memory>

#include "engine/log/loop_thread.h"
#include "engine/log/printable_for_log.h"

namespace engine {
namespace {

struct LogState {
    std::deque<std::string> kept;         // the last kKeptLines lines
    size_t written = 0;                   // lines since the last clear
    std::vector<std::string> errorLines;  // the first kKeptLines errors since the last clear
    size_t errors = 0;
    bool echo = true;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, std::fclose};
    std::map<Log::ListenerId, std::function<void(LogLevel, std::string_view)>> listeners;
    Log::ListenerId nextListener = 1;
};

// Every use of the log goes through here, with the name of the function used.
LogState& state(const char* function = __builtin_FUNCTION(), const char* file = __builtin_FILE()) {
    expectLoopThread(function, file);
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

// Opens `file` for appending (made when missing), or answers -1 and why not. A regular file or
// a character device (a terminal, /dev/null) will do: a FIFO would stop the game at the open or
// at the first line until someone reads it, and a folder or a socket keeps no log. The open does
// not block and the file is checked as opened, so nothing can swap a FIFO in between.
int openForAppending(const std::filesystem::path& file, std::string& why) {
    const std::string refused = "it is not a regular file or a device";
    const auto canKeepTheLog = [](const struct stat& status) {
        return S_ISREG(status.st_mode) || S_ISCHR(status.st_mode);
    };
    struct stat status {};
    if (::stat(file.c_str(), &status) == 0 && !canKeepTheLog(status)) {
        why = refused;
        return -1;
    }
    const int fd =
        ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        why = errno == ENXIO ? refused : std::strerror(errno);
        return -1;
    }
    if (::fstat(fd, &status) != 0 || !canKeepTheLog(status)) {
        why = refused;
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

}  // namespace

void Log::write(LogLevel level, std::string_view text) {
    // One call, one line, whatever the text holds: no caller can forge or hide a line.
    const std::string line = printableForLog(text);
    LogState& s = state();
    s.kept.emplace_back(line);
    if (s.kept.size() > kKeptLines) s.kept.pop_front();
    ++s.written;
    if (level == LogLevel::Error) {
        ++s.errors;
        if (s.errorLines.size() < kKeptLines) s.errorLines.emplace_back(line);
    }
    if (s.echo) std::fprintf(stderr, "%s%.*s\n", prefix(level), int(line.size()), line.data());
    if (s.file) {
        std::fprintf(s.file.get(), "%s%.*s\n", prefix(level), int(line.size()), line.data());
        std::fflush(s.file.get());
    }
    // A listener may add or remove listeners (or log): walk a copy of the ids.
    std::vector<ListenerId> ids;
    for (const auto& entry : s.listeners) ids.push_back(entry.first);
    for (ListenerId id : ids)
        if (auto found = s.listeners.find(id); found != s.listeners.end())
            found->second(level, line);
}

std::vector<std::string> Log::captured() {
    const LogState& s = state();
    return {s.kept.begin(), s.kept.end()};
}

size_t Log::written() {
    return state().written;
}

std::vector<std::string> Log::since(size_t mark) {
    const LogState& s = state();
    if (mark > s.written) mark = 0;
    // Lines the ring has dropped cannot come back: with 2500 written, mark 100 asks for 2400 and
    // gets the 2000 kept, while mark 2490 gets the last 10.
    const size_t wanted = std::min(s.written - mark, s.kept.size());
    return {s.kept.end() - long(wanted), s.kept.end()};
}

bool Log::contains(std::string_view text) {
    const std::deque<std::string>& kept = state().kept;
    return std::any_of(kept.begin(), kept.end(), [text](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

size_t Log::errorCount() {
    return state().errors;
}

// The reference is to the live list, which later errors and clearCaptured() change.
const std::vector<std::string>& Log::capturedErrors() {
    return state().errorLines;
}

void Log::clearCaptured() {
    state().kept.clear();
    state().written = 0;
    state().errorLines.clear();
    state().errors = 0;
}

void Log::setEchoToStderr(bool echo) {
    state().echo = echo;
}

bool Log::setFile(const std::filesystem::path& file) {
    LogState& s = state();
    s.file.reset();
    if (file.empty()) return true;
    std::string why;
    if (const int fd = openForAppending(file, why); fd >= 0) {
        s.file.reset(::fdopen(fd, "a"));
        if (s.file) return true;
        why = std::strerror(errno);
        ::close(fd);
    }
    const std::string line =
        printableForLog("cannot write the log file " + file.string() + ": " + why);
    std::fprintf(stderr, "error: %s\n", line.c_str());
    return false;
}

Log::ListenerId Log::addListener(std::function<void(LogLevel, std::string_view)> listener) {
    LogState& s = state();
    // Ids are not reused, so a stale id cannot remove someone else's listener, and the map's order
    // is the order of adding.
    const ListenerId id = s.nextListener++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}

void Log::removeListener(ListenerId id) {
    state().listeners.erase(id);
}

}  // namespace engine
