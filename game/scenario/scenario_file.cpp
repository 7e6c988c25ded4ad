#include "game/scenario/scenario_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/log/log.h"
#include "engine/log/printable_for_log.h"
#include "game/scenario/scenario_parser.h"

namespace game {
namespace {

// How much of the game's log a failed run shows.
constexpr size_t kLogLinesShown = 30;

// Writes one line of the report as the log writes its lines: a control character or a byte
// that is not UTF-8 (from a hostile file or file name) as \xNN, so that nothing in the report
// can start a line of its own or send the terminal an escape sequence.
void reportLine(std::ostream& out, const std::string& line) {
    out << engine::printableForLog(line) << "\n";
}

void showLogTail(std::ostream& out) {
    const std::vector<std::string>& lines = engine::Log::captured();
    const size_t first = lines.size() - std::min(lines.size(), kLogLinesShown);
    out << "last " << lines.size() - first << " lines of the game's log:\n";
    for (size_t i = first; i < lines.size(); ++i) reportLine(out, "  " + lines[i]);
}

// Closes the file it holds when it goes.
struct FileDescriptor {
    int fd = -1;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// A scenario file's text, or why it cannot be played.
struct ScenarioText {
    std::string text;
    std::string problem;  // empty when read
};

ScenarioText unreadable(const std::string& why) {
    return {"", "cannot read the scenario file: " + why};
}

// Reads the scenario file. Only a regular file is read: it is opened without blocking (a FIFO
// with no writer would wait for ever) and checked as opened (a folder reads as empty, a device
// like /dev/zero never ends). At most one byte more than kLongestScenarioFile is read, whatever
// size the file claims or grows to; a NUL byte means it is no text at all (a picture, a program,
// UTF-16 text).
ScenarioText readScenarioText(const std::filesystem::path& file) {
    FileDescriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (in.fd < 0) return unreadable(std::strerror(errno));
    struct stat status {};
    if (::fstat(in.fd, &status) != 0 || !S_ISREG(status.st_mode))
        return unreadable("it is not a regular file");
    std::string text(kLongestScenarioFile + 1, '\0');
    size_t length = 0;
    while (length < text.size()) {
        const ssize_t got = ::read(in.fd, text.data() + length, text.size() - length);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return unreadable(std::strerror(errno));
        if (got == 0) break;
        length += size_t(got);
    }
    if (length > kLongestScenarioFile)
        return unreadable("it is longer than " + std::to_string(kLongestScenarioFile) + " bytes");
    text.resize(length);
    if (const size_t nul = text.find('\0'); nul != std::string::npos)
        return unreadable(
            "it is not text (a NUL byte on line " +
            std::to_string(1 + std::count(text.begin(), text.begin() + long(nul), '\n')) + ")");
    return {std::move(text), ""};
}

}  // namespace

int runScenarioFile(const std::filesystem::path& file, const ScenarioOptions& options,
                    std::ostream& out) {
    const std::string label = file.string();
    const ScenarioText read = readScenarioText(file);
    if (!read.problem.empty()) {
        reportLine(out, label + ": " + read.problem);
        return kScenarioUnreadable;
    }
    const ParsedScenario parsed = parseScenario(read.text);
    if (!parsed.ok()) {
        for (const ScenarioError& error : parsed.errors)
            reportLine(out, label + ":" + std::to_string(error.line) + ": " + error.message);
        reportLine(
            out, label + ": not played: " + std::to_string(parsed.errors.size()) + " bad line(s)");
        return kScenarioUnreadable;
    }

    engine::Log::setEchoToStderr(false);
    ScenarioRunner runner(options, out, label);
    const int failures = runner.run(parsed.commands);
    const ScenarioRunner::Outcome atEnd =
        options.atEnd ? options.atEnd(runner.driver()) : std::nullopt;
    const std::string commands = std::to_string(parsed.commands.size()) + " commands";
    if (failures == 0 && !atEnd) {
        reportLine(out, label + ": passed (" + commands + ")");
        return kScenarioPassed;
    }
    reportLine(out, label + ": FAILED: " + std::to_string(failures) + " of " + commands +
                        (atEnd ? "; at the end: " + *atEnd : ""));
    showLogTail(out);
    return kScenarioFailed;
}

}  // namespace game
