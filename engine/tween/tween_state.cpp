#include "engine/tween/tween_state.h"

#include <algorithm>
#include <cmath>

#include "engine/core/errors.h"
#include "engine/core/game_object.h"

namespace engine {
namespace {

// A moment counts as reached a hair early, so that 60 steps of 1/60 s make one second.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

TweenState::TweenState(Tracked& target, GameObject& object, float seconds)
    : target_(&target),
      object_(&object),
      targetLife_(target.lifeToken()),
      duration_(std::max(0.0f, seconds)) {}

void TweenState::advance(double seconds) {
    if (finished_) return;
    if (!targetLife_->alive) {
        finished_ = true;
        return;
    }
    elapsed_ += seconds;
    if (!started_) {
        if (elapsed_ + kTimeEpsilon < settings.delay) return;
        started_ = true;
        begin();
    }
    double played = elapsed_ - settings.delay;
    bool forever = settings.loops < 0;
    int runs = std::max(settings.loops, 1);
    if (!forever && played + kTimeEpsilon >= duration_ * runs) {
        complete();
        return;
    }
    // A zero-length tween that loops forever just sits at its end value.
    float progress = duration_ > 0 ? float(std::fmod(played, duration_) / duration_) : 1.0f;
    apply(applyEase(settings.ease, progress));
}

std::optional<double> TweenState::secondsToNextMoment() const {
    if (!isPlaying()) return std::nullopt;
    if (!started_) return std::max(0.0, settings.delay - elapsed_);
    if (loopsForever()) return std::nullopt;
    return std::max(0.0, settings.delay + duration_ * std::max(settings.loops, 1) - elapsed_);
}

void TweenState::kill(bool complete) {
    if (finished_) return;
    if (complete && targetLife_->alive) {
        this->complete();
        return;
    }
    finished_ = true;
}

void TweenState::complete() {
    if (!started_) {
        started_ = true;
        begin();
    }
    end();
    finished_ = true;
    // Taken out first: it runs once, and may drop the last handle to this tween.
    std::function<void()> callback = std::move(settings.onComplete);
    settings.onComplete = nullptr;
    if (!callback || (settings.owner && !settings.owner->alive)) return;
    runStep("tween completion on " + object_->path(), callback);
}

}  // namespace engine
