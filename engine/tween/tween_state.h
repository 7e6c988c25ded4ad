#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace engine {

class GameObject;

// How a tween runs, set through its Tween handle right after it is made.
struct TweenSettings {
    Ease ease = kDefaultEase;
    float delay = 0;  // seconds before it starts and reads its start value
    int loops = 1;    // runs, each from the start value; -1 (any negative): forever
    std::shared_ptr<LifeToken> owner;  // none: the callback does not depend on an owner
    std::function<void()> onComplete;  // after the last run
};

// One tween: its timing, shared by every kind, and the value it drives, given by the kind
// (a property, a jump, a path). The tween system holds it while it plays and Tween handles
// share it, so it may outlive both its target and the system; it touches its target only
// while the target is alive.
class TweenState {
public:
    TweenState(Tracked& target, GameObject& object, float seconds);
    virtual ~TweenState() = default;
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;

    TweenSettings settings;
    long long bornFrame = 0;  // the frame it was made in; it first advances in the next one

    // Moves time on by `seconds`. A tween whose target is gone stops without calling back.
    void advance(double seconds);
    // Stops it where it is, or (with `complete`) puts it at its end value and runs its
    // completion callback. A finished tween ignores it.
    void kill(bool complete);

    bool isPlaying() const { return !finished_ && targetLife_->alive; }
    bool loopsForever() const { return settings.loops < 0; }
    // Seconds of game time until its next moment: its start (the delay over) or its
    // completion. None for a finished tween and for a started one that loops forever.
    std::optional<double> secondsToNextMoment() const;
    bool isFinished() const { return finished_; }
    // Whether it drives this object, itself or through one of its components.
    bool drivesObject(const GameObject& object) const { return object_ == &object; }
    // Whether this scene object or component is its very target.
    bool hasTarget(const Tracked& target) const { return target_ == &target; }

protected:
    Tracked& target() const { return *target_; }
    GameObject& object() const { return *object_; }

    // The kind's part: read the start value (when the delay is over), show the value at an
    // eased share of the way, and put the exact end value.
    virtual void begin() = 0;
    virtual void apply(float share) = 0;
    virtual void end() = 0;

private:
    void complete();

    Tracked* target_;
    GameObject* object_;
    std::shared_ptr<LifeToken> targetLife_;
    double duration_;
    double elapsed_ = 0;  // seconds since it was made, the delay included
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace engine
