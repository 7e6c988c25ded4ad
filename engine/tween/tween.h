#pragma once

#include <functional>
#include <memory>

#include "engine/tween/ease.h"

namespace engine {

class TweenState;
class Tracked;

// A handle to a tween, as the functions in engine/tween/tweens.h return it. The tween system
// holds every playing tween itself: dropping the handle does not stop it. Copies share the
// tween, and a handle stays safe after the tween has finished or its target has gone (the
// setters then change nothing and isPlaying answers false). An empty handle, as a field
// starts out, does nothing either.
//
// Set it up right after making it, before the next frame step:
//
//     tween::moveLocalX(door, 3.2f, 0.5f)
//         .ease(Ease::Linear).delay(0.3f).loops(2).owner(this)
//         .onComplete([this] { Open(); });
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    // Default: kDefaultEase, the one default easing of the whole game.
    Tween& ease(Ease ease);
    // Seconds before it starts; its start value is read when the delay is over. Default 0.
    Tween& delay(float seconds);
    // Runs, each restarting from the start value; -1 repeats forever. Default 1.
    Tween& loops(int count);
    // The component (or object) the completion callback belongs to: once the owner is
    // destroyed the callback is skipped. Pass the component that starts the tween.
    Tween& owner(const Tracked* owner);
    // Runs once, after the last run, as its own step: an error inside is logged and the
    // frame goes on. It never runs when the target was destroyed first.
    Tween& onComplete(std::function<void()> callback);

    // Stops the tween where it is; with `complete`, puts it at its end value first and runs
    // its completion callback.
    void kill(bool complete = false);
    // True until it completes or is killed or its target is destroyed, the delay included.
    bool isPlaying() const;

private:
    std::shared_ptr<TweenState> state_;
};

}  // namespace engine
