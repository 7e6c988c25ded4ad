/*
 * Counts the calls to its own rename() and mkdir(), passing each on to the next definition in the
 * library search order unless the armed step is reached.
 */
#include "tests/store/kill_at_step.h"

#include <dlfcn.h>
#include <signal.h>
#include <sys/stat.h>

namespace {

int stepToKillAt = 0;
int stepsTaken = 0;

// With 2 armed, the first call goes through and the second dies before touching the disk; 0 never
// matches, as the count is at least 1 here.
void takeStep() {
    if (++stepsTaken == stepToKillAt) raise(SIGKILL);
}

template <class Function>
Function real(const char* name) {
    // RTLD_NEXT skips this binary's own definition, which would otherwise call itself without end.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

namespace kill_at_step {

void arm(int step) {
    stepToKillAt = step;
    stepsTaken = 0;
}

}  // namespace kill_at_step

extern "C" int rename(const char* from, const char* to) {
    takeStep();
    static const auto next = real<int (*)(const char*, const char*)>("rename");
    return next(from, to);
}

extern "C" int mkdir(const char* path, mode_t mode) {
    takeStep();
    static const auto next = real<int (*)(const char*, mode_t)>("mkdir");
    return next(path, mode);
}
