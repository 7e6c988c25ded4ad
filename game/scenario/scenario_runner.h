#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/scenario/scenario_command.h"

namespace engine {
class GameObject;
class HeadlessDriver;
}  // namespace engine

namespace game {

class LogWatch;

// How a scenario's game runs. Every run has an empty store of its own in a scratch folder.
struct ScenarioOptions {
    std::filesystem::path dataRoot;  // empty: found as the game finds it
    uint32_t randomSeed = 1;
    std::string languageOverride;  // the system language before any `language` command
    // Where the ad configuration is fetched; empty: a closed local port, so the fetch fails
    // at once and no server is reached.
    std::string adConfigAddress;
    bool nativePart = true;  // the desktop native part, as the game runs on a desktop
    // Runs once the game is installed, before the first command (tests add scenes or types).
    std::function<void(engine::HeadlessDriver&)> prepare;
    // Runs once every command has been played, on the game as the scenario left it (the
    // game's --screenshot saves the screen then); a problem it answers fails the run.
    std::function<std::optional<std::string>(engine::HeadlessDriver&)> atEnd;
};

// Plays scenario commands on the headless engine the way a player would: every tap, pick and
// drop is a press, moves and a release at canvas points, dispatched through the engine's
// pointer events and hit-testing. Each failed command is reported as
// "<file>:<line>: <command>: <what was found instead>".
class ScenarioRunner {
public:
    // How long `boot` and `play` wait for their scene before they fail, in seconds of game time.
    static constexpr double kSceneWaitSeconds = 10;
    // A drag moves the pointer in this many steps, a frame each.
    static constexpr int kDragSteps = 10;
    // The ad configuration address when none is given: the discard port, where nothing listens.
    static constexpr const char* kNoAdServer = "http://127.0.0.1:9/ConAd.json";

    ScenarioRunner(const ScenarioOptions& options, std::ostream& report, std::string fileLabel);
    ~ScenarioRunner();

    // Plays the commands in order, every one of them, and answers how many failed.
    int run(const std::vector<ScenarioCommand>& commands);

    using Outcome = std::optional<std::string>;

    // Plays one command; none when it passed, else what was found instead. The explorer
    // plays its actions through this too, so they are exactly a scenario's.
    Outcome perform(const ScenarioCommand& command);

    engine::HeadlessDriver& driver() { return *driver_; }

private:
    Outcome boot();
    Outcome play(int level);
    Outcome tap(const std::string& name);
    Outcome press(const std::string& typeName, const std::string& operation);
    Outcome pick(int id);
    Outcome drop(int id, engine::GameObject* target, const std::string& targetName);
    Outcome merge(int id);
    // Taps chapter `chapter`'s button on level selection, when it is on the page shown.
    Outcome choose(int chapter);
    // Taps the centre of `object`, and reports where a player's tap there would not reach it.
    Outcome tapObject(engine::GameObject& object);
    // Taps the first candidate whose tap handler takes a tap at its centre; with none, taps
    // the first one all the same and reports what took the tap instead.
    Outcome tapFirstReachable(const std::vector<engine::GameObject*>& candidates);
    // Steps frames until `done` or the wait runs out.
    bool runUntil(const std::function<bool()>& done);

    std::unique_ptr<engine::HeadlessDriver> driver_;
    std::unique_ptr<LogWatch> logWatch_;  // the `expect log` texts of the commands being run
    std::ostream& report_;
    std::string fileLabel_;
    bool booted_ = false;
};

}  // namespace game
