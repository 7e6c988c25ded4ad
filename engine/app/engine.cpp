#include "engine/app/engine.h"

#include <cstdio>

#include "engine/audio/audio.h"
#include "engine/bridge/native_messages.h"
#include "engine/engine_components.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/log/startup_timing.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_library.h"
#include "engine/store/store.h"
#include "engine/system/system_services.h"
#include "engine/system/url_opener.h"
#include "engine/system/user_data_directory.h"
#include "engine/tween/tween_manager.h"
#include "engine/web/http_requests.h"

namespace engine {

Engine::Engine(const EngineOptions& options) : world_(std::make_unique<World>()) {
    registerEngineComponents();
    if (!options.dataRoot.empty()) Resources::setRoot(options.dataRoot);
    if (options.randomSeed) System::seedRandom(*options.randomSeed);
    if (!options.languageOverride.empty()) System::setLanguageOverride(options.languageOverride);
    {
        StartupTiming::Scope opening(StartupTiming::Phase::Store);
        Store::open(options.storePath.empty() ? userDataDirectory() / "store.sqlite"
                                              : options.storePath);
        // Screenshots and analytics go beside a store the run names, not among the player's.
        setPlayerFilesDirectory(options.storePath.empty()
                                    ? std::filesystem::path()
                                    : std::filesystem::absolute(options.storePath).parent_path());
    }

    world_->setSceneBuilder(buildSceneFromFile);
    world_->addSystem(World::Phase::BeforeUpdate, [](float) {
        HttpRequests::poll();
        pollUrlOpeners();
    });
    Input::install(*world_);
    TweenManager::install(*world_);
    world_->addSystem(World::Phase::AfterUpdate, [](float seconds) { Audio::advance(seconds); });
}

Engine::~Engine() {
    // Objects get their onDestroy while the store is still open.
    world_.reset();
    HttpRequests::shutdown();
    Store::close();
    setPlayerFilesDirectory({});
}

void Engine::frame(float seconds) {
    for (const NativeMessage& m : NativeMessages::takeAll())
        world_->deliverMessage(m.objectName, m.method, m.argument);
    world_->step(seconds);
    Store::instance().update();
}

void Engine::runFor(double seconds) {
    // Checked first, as the count of steps below is undefined for times beyond its range.
    if (!(seconds >= 0 && seconds <= kLongestRunSeconds)) {  // nan fails both
        char refused[96];
        std::snprintf(refused, sizeof refused, "runFor: %g s refused (from 0 to %g s)", seconds,
                      kLongestRunSeconds);
        Log::error(refused);
        return;
    }
    // Counted in whole steps so that runFor(1) is exactly 60 frames.
    long long steps = (long long)(seconds / kFixedStep + 0.5);
    // As a float the step is slightly above 1/60, so 1 s gives about 59.999997; adding 0.5 before
    // the cast makes that 60 where truncation alone would give 59. A time below half a step runs
    // no frame.
    for (long long i = 0; i < steps; ++i) frame(kFixedStep);
}

}  // namespace engine
