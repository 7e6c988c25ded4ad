/*
 * Counts error lines as the log reports them, through a listener that captures this and is removed
 * on destruction.
 */
#include "game/soak/error_tally.h"

#include "game/soak/expected_errors.h"

namespace game {

ErrorTally::ErrorTally(std::function<long long()> currentFrame)
    : currentFrame_(std::move(currentFrame)) {
    listener_ = engine::Log::addListener([this](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) count(line);
    });
}

ErrorTally::~ErrorTally() {
    engine::Log::removeListener(listener_);
}

void ErrorTally::count(std::string_view line) {
    ++total_;
    const bool expected = isExpectedSoakError(line);
    if (!expected) ++unexpected_;
    auto found = lines_.find(std::string(line));
    if (found == lines_.end()) {
        // Reached only by a new line, so kept lines go on counting when the map is full; a 501st
        // distinct line gets no entry.
        if (lines_.size() >= kMaxDistinct) {
            ++others_;
            return;
        }
        found = lines_.emplace(std::string(line), Entry{0, currentFrame_(), expected}).first;
    }
    ++found->second.count;
}

}  // namespace game
