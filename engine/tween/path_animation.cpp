/*
 * Plays a path set up in scene data by handing its fields to a path tween and keeping the handle.
 * Play can be called again at any time: it stops the running tween, returns the target to the
 * remembered origin and starts anew.
 */
#include "engine/tween/path_animation.h"

#include "engine/tween/tweens.h"

namespace engine {

void PathAnimation::start() {
    if (playOnStart) Play();
}

void PathAnimation::onDestroy() {
    // The tween system keeps the tween alive, so without this a separate target would travel on.
    tween_.kill();
}

void PathAnimation::Play() {
    GameObject& moved = target ? *target : gameObject();
    // Stopped before the position is reset, so that two tweens never drive the target at once.
    tween_.kill();
    // Recorded by the first play only and kept from then on, in world or local space as inWorld
    // says.
    if (!origin_)
        origin_ = inWorld ? moved.worldPosition() : moved.localPosition();
    else if (inWorld)
        moved.setWorldPosition(*origin_);
    else
        moved.setLocalPosition(*origin_);
    tween_ = (inWorld ? tween::pathWorld : tween::pathLocal)(moved, points, duration, closed)
                 .ease(ease)
                 .loops(loops)
                 .owner(this)
                 .onComplete([this] { onComplete.invoke(); });
}

void PathAnimation::Kill() {
    tween_.kill();
}

void PathAnimation::bind(Binder<PathAnimation>& b) {
    b.field("target", &PathAnimation::target)
        .field("points", &PathAnimation::points)
        .field("world", &PathAnimation::inWorld)
        .field("duration", &PathAnimation::duration)
        .field("ease", &PathAnimation::ease)
        .field("loops", &PathAnimation::loops)
        .field("playOnStart", &PathAnimation::playOnStart)
        .field("closed", &PathAnimation::closed)
        .field("onComplete", &PathAnimation::onComplete)
        .method("Play", &PathAnimation::Play)
        .method("Kill", &PathAnimation::Kill);
}

}  // namespace engine
