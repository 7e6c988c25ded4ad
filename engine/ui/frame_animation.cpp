/*
 * Steps through a list of pictures by game time and puts the current one on the object's Image.
 */
#include "engine/ui/frame_animation.h"

#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"

namespace engine {

void FrameAnimation::onEnable() {
    // Enabling it again restarts from the first picture.
    shownFor_ = 0;
    if (!pictures.empty()) show(0);
}

void FrameAnimation::update() {
    const int count = int(pictures.size());
    if (count < 2 || secondsPerFrame <= 0) return;
    shownFor_ += world()->deltaTime();
    int next = frame_;
    // A long frame may pass several pictures: at 0.1 s each, a step of 0.25 s moves on by two and
    // keeps 0.05 s for the next.
    while (shownFor_ >= secondsPerFrame) {
        if (next == count - 1 && !loop) {
            // Time is cleared on the last picture so that it does not pile up while the animation
            // rests there.
            shownFor_ = 0;
            break;
        }
        shownFor_ -= secondsPerFrame;
        next = (next + 1) % count;
    }
    if (next != frame_) show(next);
}

void FrameAnimation::show(int frame) {
    frame_ = frame;
    Image* image = gameObject().getComponent<Image>();
    if (!image) throw DataError(gameObject().path() + ": a frame animation needs an Image");
    image->picture = pictures[size_t(frame)];
}

void FrameAnimation::bind(Binder<FrameAnimation>& b) {
    b.field("pictures", &FrameAnimation::pictures)
        .field("secondsPerFrame", &FrameAnimation::secondsPerFrame)
        .field("loop", &FrameAnimation::loop);
}

}  // namespace engine
