#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/world.h"

namespace engine {

struct EngineOptions {
    std::filesystem::path dataRoot;      // empty: found next to the executable (see Resources)
    std::filesystem::path storePath;     // empty: "store.sqlite" in the user's data directory
    std::optional<uint32_t> randomSeed;  // set for deterministic runs
    std::string languageOverride;        // e.g. "zh-Hant"; empty: the system's language
};

// Owns the world and plugs the engine's services into its frame: web requests are polled and
// pointer input is dispatched before the updates; tweens and audio advance after them;
// messages from the native side are delivered between frames. Front ends (the window, the
// headless driver) call frame() once per frame.
class Engine {
public:
    // The headless step, and the longest step the window front end lets a slow frame take.
    static constexpr float kFixedStep = 1.0f / 60;

    explicit Engine(const EngineOptions& options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    World& world() { return *world_; }

    // One frame of `seconds` of game time.
    void frame(float seconds);
    // The longest runFor: an hour of game time, 216,000 frames, a few seconds headless. Far
    // longer than any level plays, while a longer time is no run that means to end (1e9 s would
    // play for days).
    static constexpr double kLongestRunSeconds = 3600;

    // Fixed steps of kFixedStep until `seconds` of game time have passed. A time that is not a
    // number from 0 to kLongestRunSeconds is refused with a logged error and runs nothing.
    void runFor(double seconds);

private:
    std::unique_ptr<World> world_;
};

}  // namespace engine
