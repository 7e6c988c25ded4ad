#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/log/log.h"

namespace game {

// Watches the game's log for a scenario's `expect log` texts, every line of the run from the
// watch's start: the log itself keeps only its last lines, and an expectation may name a line
// from the run's first seconds. The texts are known before play (every line of a scenario is
// read first), so the watch keeps one flag per text rather than the lines. The log writes control
// characters and bytes that are not UTF-8 as \xNN: a text is looked for as the log writes it,
// so a tab in a text matches the "\x09" the log shows, as the written "\\x09" does.
class LogWatch {
public:
    // Texts some line kept in the log already holds count as seen at once.
    explicit LogWatch(const std::vector<std::string>& texts);
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    // Some line written since the watch started (or kept before it) contains `text`, one of
    // the watched texts.
    bool seen(const std::string& text) const { return seen_.count(text) > 0; }

private:
    struct Waiting {
        std::string text;    // as the scenario has it
        std::string logged;  // as the log would write it
    };
    std::vector<Waiting> waiting_;
    std::set<std::string> seen_;
    engine::Log::ListenerId listener_;
};

}  // namespace game
