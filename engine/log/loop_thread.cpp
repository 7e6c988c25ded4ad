#include "engine/log/loop_thread.h"

#ifndef NDEBUG

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace engine {

void expectLoopThread(const char* function, const char* file) {
    static const std::thread::id loop = std::this_thread::get_id();
    if (std::this_thread::get_id() == loop) return;
    // Not through the log: the log is loop thread only itself.
    std::fprintf(stderr, "%s: %s() is loop thread only, but was called from another thread\n", file,
                 function);
    std::abort();
}

}  // namespace engine

#endif
