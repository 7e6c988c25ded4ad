#pragma once

#include <optional>
#include <string>

#include "game/scenario/scenario_command.h"

namespace engine {
class World;
}

namespace game {

// Checks an `expect` command against the running game: none when it holds, else what was
// found instead ("the failure panel is shown", "\"Success\" is hidden (Canvas/Success)").
std::optional<std::string> unmetExpectation(const ScenarioCommand& command,
                                            const engine::World& world);

}  // namespace game
