#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/log/log.h"

namespace game {

// Every error line the game logs while the tally lives, each distinct line once with its
// count and the frame it first came in (so that a run with the same seed and that many
// frames shows it again).
class ErrorTally {
public:
    struct Entry {
        long long count = 0;
        long long firstFrame = 0;
        bool expected = false;  // bad input the soak itself makes (see expected_errors.h)
    };
    // Distinct lines kept at most; lines beyond are counted in `othersCount` only.
    static constexpr size_t kMaxDistinct = 500;

    explicit ErrorTally(std::function<long long()> currentFrame);
    ~ErrorTally();
    ErrorTally(const ErrorTally&) = delete;
    ErrorTally& operator=(const ErrorTally&) = delete;

    const std::map<std::string, Entry>& lines() const { return lines_; }
    long long total() const { return total_; }
    long long unexpected() const { return unexpected_; }
    long long othersCount() const { return others_; }

private:
    void count(std::string_view line);

    std::function<long long()> currentFrame_;
    std::map<std::string, Entry> lines_;
    long long total_ = 0, unexpected_ = 0, others_ = 0;
    engine::Log::ListenerId listener_;
};

}  // namespace game
