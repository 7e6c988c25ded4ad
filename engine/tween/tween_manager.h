#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

class Component;
class GameObject;
class TweenState;
class World;

// The tween system of one world: it holds every playing tween and advances them all once a
// frame, after the updates and routines, in the order they were made. The world owns it
// through the frame system that install() adds, so it lives exactly as long as the world.
//
// Timing: a tween counts its time from the moment it is made, so it first advances in the
// next frame step and one of duration D completes in the first step at least D seconds
// later, at exactly its end value (60 steps of 1/60 s make one second). A tween made during
// a step, by an update or by another tween's completion, therefore completes D seconds after
// that step.
class TweenManager {
public:
    // Plugs a tween system into the world's frame and returns it. Once per world: a second
    // call returns the first system.
    static TweenManager& install(World& world);
    // The system of the world the object is in (or of the current world, for an object not
    // in one yet): none, or a DataError, when that world runs none.
    static TweenManager* find(const GameObject& object);
    static TweenManager& of(const GameObject& object);

    explicit TweenManager(World& world);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    Tween add(std::shared_ptr<TweenState> tween);
    // One frame step of `seconds`; finished tweens are dropped afterwards.
    void advance(float seconds);

    // Kills every tween that drives this object, itself or one of its components; or every
    // tween of exactly this component. Returns how many were playing.
    int kill(const GameObject& object, bool complete);
    int kill(const Component& component, bool complete);

    // Tweens held: those playing, and any that finished during the current step.
    size_t count() const { return tweens_.size(); }
    // Tweens playing that will complete: those that loop forever never do.
    size_t endingCount() const;
    // Seconds of game time until the next moment a playing tween starts (its delay over) or
    // completes, the earliest of all; none when no tween will. A tool that steps the game
    // uses it beside Scheduler::nextDueTime.
    std::optional<double> secondsToNextMoment() const;
    // Whether a playing tween drives this object (or one of its components).
    bool drives(const GameObject& object) const;

private:
    template <class Match>
    int killMatching(Match match, bool complete);

    World& world_;
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
