/*
 * Keeps the frame source and seed in file-level variables, because the sanitizer's death callback
 * takes no arguments.
 */
#include "game/soak/crash_note.h"

#include <cstdio>

#include "game/soak/address_sanitizer.h"

#ifdef LOVEDROPS_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace game {
namespace {

std::function<long long()> crashFrame;
uint32_t crashSeed = 0;

[[maybe_unused]] void tellCrashFrame() {
    if (!crashFrame) return;
    std::fprintf(stderr, "soak: the crash came at frame %lld of seed %u\n", crashFrame(),
                 unsigned(crashSeed));
}

}  // namespace

void noteCrashFrame(std::function<long long()> frame, uint32_t seed) {
    crashFrame = std::move(frame);
    crashSeed = seed;
#ifdef LOVEDROPS_ASAN
    __sanitizer_set_death_callback(tellCrashFrame);
#endif
}

void forgetCrashNote() {
    // Clearing the function is enough: the callback stays registered but returns at its first
    // check.
    crashFrame = nullptr;
}

}  // namespace game
