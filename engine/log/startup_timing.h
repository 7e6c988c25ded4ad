#pragma once

#include <chrono>
#include <string>

namespace engine {

// Where start-up's time goes, for bench/startup_bench: each phase adds the time it took, from
// the start of main until the first frame of the scene LOVEDROPS_STARTUP_TIMES names is shown,
// then the phases are printed once to stderr. Without the variable nothing is kept or printed.
// The marks are steady-clock times, which on Linux are CLOCK_MONOTONIC: the benchmark
// compares them with the time it started the process at.
class StartupTiming {
public:
    using Clock = std::chrono::steady_clock;

    enum class Phase {
        Video,
        Store,
        Scene,
        PictureDecode,
        TextureCreation,
        TextRaster,
        Present,
        Count
    };

    // Any thread (the picture decoder's workers time their decoding).
    static bool enabled();
    static void add(Phase phase, Clock::duration spent);

    // Loop thread only.
    static void markMain();
    // After a frame is shown: prints the phases and the time (now) when `activeScene` is the
    // scene timed; later calls print nothing.
    static void frameShown(const std::string& activeScene);

    // Adds the time from its making to its end to a phase.
    class Scope {
    public:
        explicit Scope(Phase phase)
            : phase_(phase), start_(enabled() ? Clock::now() : Clock::time_point()) {}
        ~Scope() {
            if (start_ != Clock::time_point()) add(phase_, Clock::now() - start_);
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Phase phase_;
        Clock::time_point start_;
    };
};

}  // namespace engine
