/*
 * Sets process-wide services to repeatable values, builds an Engine on top of them, and undoes the
 * analytics, web delay and System settings when the driver ends. Pointer and back-key calls queue
 * a moment in Input and then step a frame, because Input dispatches only inside a step. Calls by
 * object name first turn the name into a canvas point, then go the same way as a raw tap or drag,
 * so whatever lies topmost at that point gets the event.
 */
#include "engine/headless/headless_driver.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "engine/analytics/analytics.h"
#include "engine/audio/audio.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/system/system_services.h"
#include "engine/system/url_opener.h"
#include "engine/web/http_requests.h"

namespace engine {
namespace {

// Stamped on every analytics event of a headless run.
constexpr std::chrono::sys_days kAnalyticsDay = std::chrono::January / 1 / 2026;

// A new, empty, private folder. Without one the run could only fall back on the player's
// own files, so it does not start.
std::filesystem::path makeScratchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "lovedrops-headless-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and on
    // success `pattern` holds the real folder's path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("headless: cannot create a scratch folder in " +
                                 std::filesystem::temp_directory_path().string());
    return pattern;
}

}  // namespace

HeadlessDriver::HeadlessDriver(const HeadlessOptions& options)
    : scratchFolder_(makeScratchFolder()), analyticsFile_(scratchFolder_ / "analytics.jsonl") {
    System::resetToDefaults();
    System::setUrlOpener(logUrlInsteadOfOpening);  // a test never opens a page outside
    Audio::setBackend(nullptr);
    Audio::clearEvents();
    Analytics::setFile(analyticsFile_);
    Analytics::setClock([] { return std::chrono::system_clock::time_point(kAnalyticsDay); });
    HttpRequests::setAnswerDelayFrames(kWebAnswerFrames);
    EngineOptions engineOptions;
    engineOptions.dataRoot = options.dataRoot;
    // Only the default store lies in the scratch folder; a store path given by the caller can
    // outlive the driver and be opened by a later one.
    engineOptions.storePath =
        options.storePath.empty() ? scratchFolder_ / "store.sqlite" : options.storePath;
    engineOptions.randomSeed = options.randomSeed;
    engineOptions.languageOverride = options.languageOverride;
    // Created last, so that whatever the engine does while starting already meets the settings
    // above.
    engine_ = std::make_unique<Engine>(engineOptions);
}

HeadlessDriver::~HeadlessDriver() {
    engine_.reset();  // closes the store before its folder goes
    Analytics::setFile({});
    Analytics::setClock({});
    HttpRequests::setAnswerDelayFrames(0);
    System::resetToDefaults();
    std::error_code ignored;
    // The overload with an error code reports a failed removal there instead of throwing, which
    // would end the process from a destructor.
    std::filesystem::remove_all(scratchFolder_, ignored);
}

void HeadlessDriver::frames(int count) {
    for (int i = 0; i < count; ++i) engine_->frame(Engine::kFixedStep);
}

void HeadlessDriver::advance(double seconds) {
    engine_->runFor(seconds);
}

void HeadlessDriver::press(Vec2 canvasPoint) {
    Input::pointerDown(canvasPoint);
    frames(1);
}

void HeadlessDriver::move(Vec2 canvasPoint) {
    Input::pointerMove(canvasPoint);
    frames(1);
}

void HeadlessDriver::release(Vec2 canvasPoint) {
    Input::pointerUp(canvasPoint);
    frames(1);
}

void HeadlessDriver::back() {
    Input::backKey();
    frames(1);
}

void HeadlessDriver::tap(Vec2 canvasPoint) {
    press(canvasPoint);
    release(canvasPoint);
}

void HeadlessDriver::drag(Vec2 from, Vec2 to, int steps) {
    press(from);
    // Zero or negative steps still give one move. With 4 steps from x = 0 to x = 100 the moves
    // land on 25, 50, 75 and 100, and the whole drag takes 6 frames with the press and the
    // release.
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i) move(lerp(from, to, float(i) / float(steps)));
    release(to);
}

GameObject* HeadlessDriver::findShown(std::string_view name) const {
    return engine_->world().find(name);
}

std::optional<Vec2> HeadlessDriver::centreOf(std::string_view name) const {
    GameObject* object = findShown(name);
    if (!object) {
        Log::error("headless: no shown object named \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    return rectangleCentreOnScreen(*object);
}

bool HeadlessDriver::tapObject(std::string_view name) {
    std::optional<Vec2> centre = centreOf(name);
    if (centre) tap(*centre);
    // True means only that a centre was found and tapped; another object covering that point may
    // have taken the tap.
    return centre.has_value();
}

bool HeadlessDriver::dragObject(std::string_view fromName, std::string_view toName, int steps) {
    // Both centres are looked up before the press, so a target that moves during the drag is not
    // followed, and each missing name logs its own error.
    std::optional<Vec2> from = centreOf(fromName);
    std::optional<Vec2> to = centreOf(toName);
    if (from && to) drag(*from, *to, steps);
    return from && to;
}

size_t HeadlessDriver::logMark() const {
    return Log::written();
}

std::vector<std::string> HeadlessDriver::logSince(size_t mark) const {
    return Log::since(mark);
}

}  // namespace engine
