#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// Tells the analytics service what the player does. On the desktop every event becomes one JSON
// line in "analytics.jsonl" of the user's data directory:
//   {"event":"level_begin","level":"3","time":"2026-12-23T04:50:00Z"}
// Recording never throws and never stops the game; a failure to write is logged once per file.
class Analytics {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // A level (mission) begins; `level` is its number as decimal text.
    static void levelBegin(const std::string& level);
    // Any event `name` ("level_begin", ...) about `level`.
    static void event(const std::string& name, const std::string& level);

    // Writes events to `path` instead of the user's data directory; an empty path records nothing.
    static void setFile(std::filesystem::path path);
    // The time stamped on events (wall-clock UTC by default). Headless runs set a fixed clock so
    // their output is the same on every run; an empty clock restores the wall clock.
    static void setClock(Clock clock);
};

}  // namespace engine
