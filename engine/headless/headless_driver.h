#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/engine.h"

namespace engine {

struct HeadlessOptions {
    std::filesystem::path dataRoot;   // empty: found as the game finds it (see Resources)
    std::filesystem::path storePath;  // empty: a fresh store, deleted with the driver
    uint32_t randomSeed = 1;          // the same seed and input give the same run
    std::string languageOverride;     // empty: the environment's language
};

// Runs the engine without a window, deterministically: fixed 1/60 s frames, a seeded random
// sequence, a fixed analytics clock, the silent audio back end, web answers delivered a fixed
// number of frames after their request, and a scratch folder of its own for the store and the
// analytics file (never the player's), removed when the driver ends. Pointer input is given in
// canvas units; each moment is dispatched by one frame. One driver at a time: the engine's services
// are process-wide.
class HeadlessDriver {
public:
    // Every web request's outcome (answer, failure or time-out) reaches the game this many
    // frames after the request, whatever the network did meanwhile: 0.5 s of game time, about
    // what a nearby server takes in the window, and soon enough that a scenario's `boot` and
    // `wait 1` see the ad configuration. A transfer that has not ended by then is waited for
    // in that frame, in real time, for at most its time-out.
    static constexpr int kWebAnswerFrames = 30;

    explicit HeadlessDriver(const HeadlessOptions& options = {});
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    Engine& engine() { return *engine_; }
    World& world() { return engine_->world(); }

    void frames(int count);
    // Whole fixed steps until `seconds` of game time have passed.
    void advance(double seconds);

    // Each reports one moment, then steps one frame so that it is dispatched.
    void press(Vec2 canvasPoint);
    void move(Vec2 canvasPoint);
    void release(Vec2 canvasPoint);
    void back();
    // Press, one frame, release, one frame.
    void tap(Vec2 canvasPoint);
    // Press at `from`, `steps` moves evenly to `to` (a frame each), release at `to`.
    void drag(Vec2 from, Vec2 to, int steps = 10);

    // Named objects: the first shown one with that name. The centre is where its rectangle's
    // centre is drawn (through the main camera). When no such object is shown these log an
    // error and answer none / false without touching the pointer.
    GameObject* findShown(std::string_view name) const;
    std::optional<Vec2> centreOf(std::string_view name) const;
    bool tapObject(std::string_view name);
    bool dragObject(std::string_view fromName, std::string_view toName, int steps = 10);

    // Log lines written since a mark taken earlier (those the log still keeps: its last
    // Log::kKeptLines).
    size_t logMark() const;
    std::vector<std::string> logSince(size_t mark) const;

    const std::filesystem::path& analyticsFile() const { return analyticsFile_; }

private:
    std::filesystem::path scratchFolder_;
    std::filesystem::path analyticsFile_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace engine
