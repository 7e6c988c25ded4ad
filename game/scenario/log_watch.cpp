#include "game/scenario/log_watch.h"

#include <algorithm>

namespace game {

LogWatch::LogWatch(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        if (engine::Log::contains(text))
            seen_.insert(text);
        else
            waiting_.push_back(text);
    }
    listener_ = engine::Log::addListener([this](engine::LogLevel, std::string_view line) {
        std::erase_if(waiting_, [&](const std::string& text) {
            if (line.find(text) == std::string_view::npos) return false;
            seen_.insert(text);
            return true;
        });
    });
}

LogWatch::~LogWatch() {
    engine::Log::removeListener(listener_);
}

}  // namespace game
