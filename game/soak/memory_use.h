#pragma once

namespace game {

// The process's resident memory now, in MB, from /proc/self/statm; 0 where it cannot be read.
double residentMegabytes();

}  // namespace game
