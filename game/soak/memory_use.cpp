#include "game/soak/memory_use.h"

#include <unistd.h>

#include <fstream>

namespace game {

double residentMegabytes() {
    // statm: total program size, then resident set size, both in pages.
    std::ifstream statm("/proc/self/statm");
    long long totalPages = 0, residentPages = 0;
    if (!(statm >> totalPages >> residentPages)) return 0;
    return double(residentPages) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace game
