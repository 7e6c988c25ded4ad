#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/scenario/scenario_command.h"

namespace game {

// Why a line of a scenario cannot be played.
struct ScenarioError {
    int line = 0;         // 1-based
    std::string message;  // "unknown command \"jump\""
};

// A scenario file read into commands, or the reasons it cannot be played.
struct ParsedScenario {
    std::vector<ScenarioCommand> commands;
    std::vector<ScenarioError> errors;
    bool ok() const { return errors.empty(); }
};

// Reads scenario text: one command a line, `#` starts a comment, a text in double quotes may
// hold spaces and `#` (write \" and \\ for a quote and a backslash inside it). Every line is
// checked, so all errors of a file are reported at once.
ParsedScenario parseScenario(std::string_view text);

}  // namespace game
