#include "game/soak/memory_use.h"

#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

#include "game/soak/address_sanitizer.h"

#ifdef LOVEDROPS_ASAN
// The sanitizer's allocator statistics (its allocator_interface.h, which GCC does not ship).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace game {
namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;

}  // namespace

double residentMegabytes() {
    // statm: total program size, then resident set size, both in pages.
    std::ifstream statm("/proc/self/statm");
    long long totalPages = 0, residentPages = 0;
    if (!(statm >> totalPages >> residentPages)) return 0;
    return double(residentPages) * double(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

double heapInUseMegabytes() {
#ifdef LOVEDROPS_ASAN
    return double(__sanitizer_get_current_allocated_bytes()) / kMegabyte;
#else
    const struct mallinfo2 figures = mallinfo2();
    return double(figures.uordblks + figures.hblkhd) / kMegabyte;
#endif
}

}  // namespace game
