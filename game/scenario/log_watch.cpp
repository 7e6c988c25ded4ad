/*
 * Sorts the texts into seen and waiting, first against the lines the log still keeps, then through
 * a listener that moves a text across when a new line contains it.
 */
#include "game/scenario/log_watch.h"

#include <algorithm>

#include "engine/log/printable_for_log.h"

namespace game {

LogWatch::LogWatch(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        std::string logged = engine::printableForLog(text);
        if (engine::Log::contains(logged))
            seen_.insert(text);
        else
            waiting_.push_back({text, std::move(logged)});
    }
    listener_ = engine::Log::addListener([this](engine::LogLevel, std::string_view line) {
        // A text found is dropped from the list, so later lines are searched only for those still
        // missing.
        std::erase_if(waiting_, [&](const Waiting& waiting) {
            if (line.find(waiting.logged) == std::string_view::npos) return false;
            seen_.insert(waiting.text);
            return true;
        });
    });
}

LogWatch::~LogWatch() {
    // The listener holds this object's address and must not outlive it.
    engine::Log::removeListener(listener_);
}

}  // namespace game
