#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/scenario/scenario_runner.h"

namespace game {

// What `lovedrops --soak` is asked to do (game/soak/README.md).
struct SoakOptions {
    long long frames = 0;     // frames of game time to play, 1/60 s each
    std::vector<int> levels;  // the levels to visit, in this order; empty: the tutorial, 1-24
    // The run fails when the heap in use at the end lies more than this above the figure
    // after warm-up (MB); negative: growth is reported, never judged. The heap rather than
    // the resident memory: that holds freed memory the allocator keeps (under the sanitizer
    // build its quarantine too) and moves by tens of MB either way from one run to another.
    double maxGrowthMb = -1;
    ScenarioOptions scenario;  // how the game runs; its seed seeds the monkey too
};

// Reads the soak's part of the command line: "--soak FRAMES", "--levels LIST" (numbers and
// ranges, "25,1-24"), "--max-growth MB". Answers why it is bad, or none.
std::optional<std::string> readSoakArgument(SoakOptions& options, const std::string& flag,
                                            const std::string& value);

// The levels of "25,1-3,7" in that order (1-3 is 1, 2, 3); none when a part is not a level
// of the game.
std::optional<std::vector<int>> parseLevelList(const std::string& text);

}  // namespace game
