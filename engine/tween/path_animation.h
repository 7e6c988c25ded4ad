#pragma once

#include <optional>
#include <vector>

#include "engine/core/binder.h"
#include "engine/core/event.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {

// A move along a path set up in the scene file: the target travels from where it is when it
// first plays through each point in turn (and back to that start when `closed`), along
// straight segments at a constant speed, then `onComplete` fires.
//
//     {"type": "PathAnimation", "points": [[120, 0], [120, 300]], "duration": 2,
//      "ease": "Linear", "playOnStart": false,
//      "onComplete": [{"target": "HuDie", "method": "Over"}]}
class PathAnimation : public Component {
    ENGINE_COMPONENT(PathAnimation, Component)
public:
    Ref<GameObject> target;    // the object moved; none: this component's own object
    std::vector<Vec3> points;  // local positions, or world positions with `world`
    bool inWorld = false;      // "world" in scene data
    float duration = 1;        // seconds for the whole path
    Ease ease = kDefaultEase;
    int loops = 1;            // runs, each from the start; -1: forever
    bool playOnStart = true;  // play when the object first becomes active
    bool closed = false;      // end back at the start
    Event onComplete;         // after the last run

    // Plays from the beginning: a second play puts the target back where the first began.
    void Play();
    // Stops it where it is; onComplete does not fire.
    void Kill();
    bool isPlaying() const { return tween_.isPlaying(); }

    static void bind(Binder<PathAnimation>& b);

protected:
    void start() override;
    void onDestroy() override;

private:
    Tween tween_;
    std::optional<Vec3> origin_;  // where the first play found the target
};

}  // namespace engine
