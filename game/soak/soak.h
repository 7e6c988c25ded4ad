#pragma once

#include <ostream>

#include "game/soak/soak_options.h"

namespace game {

// Exit statuses of a soak.
constexpr int kSoakClean = 0;     // no crash, no unexpected error line, memory within its bound
constexpr int kSoakFindings = 1;  // an unexpected error line, or memory grew past the bound

// Plays options.frames frames of monkey play over the levels (game/soak/README.md) and prints
// its figures to `out`: frames, games, levels visited, endings, every distinct error line
// with its count, and the resident memory after warm-up, at the end and at its peak.
int soak(const SoakOptions& options, std::ostream& out);

}  // namespace game
