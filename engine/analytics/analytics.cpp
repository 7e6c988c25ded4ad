#include "engine/analytics/analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/log/log.h"
#include "engine/system/user_data_directory.h"
#include "engine/system/utc_time.h"

namespace engine {
namespace {

struct AnalyticsState {
    // None until the first event or setFile(): the data directory is only looked up (and
    // created) when something is recorded there.
    std::optional<std::filesystem::path> file;
    Analytics::Clock clock;
    bool failureLogged = false;
};

AnalyticsState& state() {
    static AnalyticsState instance;
    return instance;
}

const std::filesystem::path& eventFile() {
    AnalyticsState& s = state();
    if (!s.file) s.file = playerFilesDirectory() / "analytics.jsonl";
    return *s.file;
}

std::string eventLine(const std::string& name, const std::string& level) {
    auto now = state().clock ? state().clock() : std::chrono::system_clock::now();
    nlohmann::ordered_json line = {
        {"event", name}, {"level", level}, {"time", formatUtcTime(now, "%Y-%m-%dT%H:%M:%SZ")}};
    // Text that is not UTF-8 is recorded with replacement characters rather than failing.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Appends and closes at once: events are rare (one per level start), and a closed file holds
// every line written before a crash.
bool appendLine(const std::filesystem::path& file, const std::string& line) {
    std::ofstream out(file, std::ios::app);
    out << line << '\n';
    out.close();
    return !out.fail();
}

}  // namespace

void Analytics::levelBegin(const std::string& level) {
    event("level_begin", level);
}

void Analytics::event(const std::string& name, const std::string& level) {
    try {
        const std::filesystem::path& file = eventFile();
        if (file.empty() || appendLine(file, eventLine(name, level))) return;
        if (!state().failureLogged)
            Log::error("analytics: cannot write to " + file.string() + "; events are dropped");
        state().failureLogged = true;
    } catch (const std::exception& error) {
        Log::error(std::string("analytics: event \"") + name + "\" dropped: " + error.what());
    }
}

void Analytics::setFile(std::filesystem::path path) {
    state().file = std::move(path);
    state().failureLogged = false;
}

void Analytics::setClock(Clock clock) {
    state().clock = std::move(clock);
}

}  // namespace engine
