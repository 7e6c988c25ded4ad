#pragma once

namespace engine {

// Game logic runs on one thread, the game loop's. What is written "loop thread only" calls this
// first: in debug builds a call from any other thread prints the file and function that were
// called and aborts, the way a failed assert does; release builds check nothing. The loop's
// thread is the first one that calls (the game's main thread; on Android, SDL's thread).
#ifdef NDEBUG
inline void expectLoopThread(const char* = nullptr, const char* = nullptr) {}
#else
void expectLoopThread(const char* function = __builtin_FUNCTION(),
                      const char* file = __builtin_FILE());
#endif

}  // namespace engine
