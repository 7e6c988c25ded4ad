#include "engine/tween/tween_manager.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/world.h"
#include "engine/tween/tween_state.h"

namespace engine {
namespace {

// One entry per live world with tweens; looked up only when a tween is made.
std::vector<TweenManager*>& systems() {
    static std::vector<TweenManager*> all;
    return all;
}

}  // namespace

TweenManager::TweenManager(World& world) : world_(world) {
    systems().push_back(this);
}

TweenManager::~TweenManager() {
    std::erase(systems(), this);
}

TweenManager& TweenManager::install(World& world) {
    for (TweenManager* system : systems())
        if (&system->world_ == &world) return *system;
    auto system = std::make_shared<TweenManager>(world);
    world.addSystem(World::Phase::AfterUpdate,
                    [system](float seconds) { system->advance(seconds); });
    return *system;
}

TweenManager* TweenManager::find(const GameObject& object) {
    World* world = object.world() ? object.world() : World::current();
    for (TweenManager* system : systems())
        if (&system->world_ == world) return system;
    return nullptr;
}

TweenManager& TweenManager::of(const GameObject& object) {
    if (TweenManager* system = find(object)) return *system;
    throw DataError("no tween system runs in the world of " + object.path());
}

Tween TweenManager::add(std::shared_ptr<TweenState> tween) {
    tween->bornFrame = world_.frameCount();
    tweens_.push_back(tween);
    return Tween(std::move(tween));
}

void TweenManager::advance(float seconds) {
    long long frame = world_.frameCount();
    // By index and by raw pointer: a completion callback may make new tweens, which grows
    // the list; they wait for the next step. Nothing is removed until the walk is over.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        TweenState* tween = tweens_[i].get();
        if (tween->bornFrame != frame) tween->advance(seconds);
    }
    std::erase_if(tweens_, [](const auto& tween) { return tween->isFinished(); });
}

template <class Match>
int TweenManager::killMatching(Match match, bool complete) {
    int killed = 0;
    // Only the tweens there now: a completion callback may start new ones on the same target.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenState* tween = tweens_[i].get();
        if (!tween->isPlaying() || !match(*tween)) continue;
        tween->kill(complete);
        ++killed;
    }
    return killed;
}

size_t TweenManager::endingCount() const {
    return size_t(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) {
        return tween->isPlaying() && !tween->loopsForever();
    }));
}

std::optional<double> TweenManager::secondsToNextMoment() const {
    std::optional<double> next;
    for (const auto& tween : tweens_)
        if (std::optional<double> moment = tween->secondsToNextMoment())
            next = next ? std::min(*next, *moment) : *moment;
    return next;
}

bool TweenManager::drives(const GameObject& object) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& tween) {
        return tween->isPlaying() && tween->drivesObject(object);
    });
}

int TweenManager::kill(const GameObject& object, bool complete) {
    return killMatching([&](const TweenState& t) { return t.drivesObject(object); }, complete);
}

int TweenManager::kill(const Component& component, bool complete) {
    return killMatching([&](const TweenState& t) { return t.hasTarget(component); }, complete);
}

}  // namespace engine
