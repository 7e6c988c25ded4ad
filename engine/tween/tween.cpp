/*
 * Passes each call on to the shared tween state and does nothing when the handle is empty. The
 * setters return the handle itself, so calls can be chained.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_state.h"

namespace engine {

Tween& Tween::ease(Ease ease) {
    if (state_) state_->settings.ease = ease;
    return *this;
}

Tween& Tween::delay(float seconds) {
    if (state_) state_->settings.delay = seconds;
    return *this;
}

Tween& Tween::loops(int count) {
    if (state_) state_->settings.loops = count;
    return *this;
}

Tween& Tween::owner(const Tracked* owner) {
    // The life token is stored instead of the pointer; a null owner clears an earlier one.
    if (state_) state_->settings.owner = owner ? owner->lifeToken() : nullptr;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    if (state_) state_->settings.onComplete = std::move(callback);
    return *this;
}

void Tween::kill(bool complete) {
    if (state_) state_->kill(complete);
}

bool Tween::isPlaying() const {
    return state_ && state_->isPlaying();
}

}  // namespace engine
