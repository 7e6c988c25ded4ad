#include "engine/log/startup_timing.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "engine/log/loop_thread.h"

namespace engine {
namespace {

constexpr std::array<const char*, size_t(StartupTiming::Phase::Count)> kPhaseNames = {
    "video", "store", "scene", "picture-decode", "texture-creation", "text-raster", "present"};

// The picture decoder's workers time their decoding too: what they read (`reported`) or add to
// (`nanoseconds`) is atomic; the rest is set before any worker starts or touched by the loop only.
struct Record {
    const char* const scene = std::getenv("LOVEDROPS_STARTUP_TIMES");
    const bool enabled = scene != nullptr;
    std::atomic<bool> reported = false;
    StartupTiming::Clock::time_point main;  // loop thread only
    std::array<std::atomic<long long>, kPhaseNames.size()> nanoseconds{};
};

Record& record() {
    static Record kept;
    return kept;
}

long long sinceEpoch(StartupTiming::Clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

}  // namespace

bool StartupTiming::enabled() {
    return record().enabled && !record().reported;
}

void StartupTiming::markMain() {
    expectLoopThread();
    if (enabled()) record().main = Clock::now();
}

void StartupTiming::add(Phase phase, Clock::duration spent) {
    if (!enabled()) return;
    record().nanoseconds[size_t(phase)] +=
        std::chrono::duration_cast<std::chrono::nanoseconds>(spent).count();
}

void StartupTiming::frameShown(const std::string& activeScene) {
    expectLoopThread();
    if (!enabled() || activeScene != record().scene) return;
    const Clock::time_point now = Clock::now();
    Record& kept = record();
    kept.reported = true;
    std::fprintf(stderr, "startup-time main %lld\n", sinceEpoch(kept.main));
    for (size_t i = 0; i < kPhaseNames.size(); ++i)
        std::fprintf(stderr, "startup-time %s %lld\n", kPhaseNames[i], kept.nanoseconds[i].load());
    std::fprintf(stderr, "startup-time first-frame %lld\n", sinceEpoch(now));
}

}  // namespace engine
