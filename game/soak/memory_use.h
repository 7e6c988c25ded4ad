#pragma once

namespace game {

// The process's resident memory now, in MB, from /proc/self/statm; 0 where it cannot be read.
double residentMegabytes();

// What the program holds allocated now, in MB, as its allocator counts it (the sanitizer's
// under the sanitizer build): unlike the resident memory it leaves out freed memory the
// allocator keeps, so it shows growth to the byte.
double heapInUseMegabytes();

}  // namespace game
