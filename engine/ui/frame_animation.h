#pragma once

#include <memory>
#include <vector>

#include "engine/core/binder.h"
#include "engine/resources/resource_fields.h"

namespace engine {

class Image;

// A flip-book on the object's Image: once enabled it shows `pictures` in turn, starting with
// the first, each for `secondsPerFrame` of game time; with `loop` it starts over after the
// last, else it stays on the last. Scene data that wants it to wait adds it disabled and a
// script enables it.
//
//     {"type": "FrameAnimation", "enabled": false, "secondsPerFrame": 0.15, "loop": true,
//      "pictures": ["Image/Cast/hero_1", "Image/Cast/hero_2"]}
class FrameAnimation : public Component {
    ENGINE_COMPONENT(FrameAnimation, Component)
public:
    std::vector<std::shared_ptr<Picture>> pictures;
    float secondsPerFrame = 0.1f;  // seconds each picture stays; 0 or less holds the first
    bool loop = true;

    // The index of the picture shown, 0 before the first enable.
    int frame() const { return frame_; }

    static void bind(Binder<FrameAnimation>& b);

protected:
    void onEnable() override;
    void update() override;

private:
    void show(int frame);

    int frame_ = 0;
    float shownFor_ = 0;  // seconds the current picture has been shown
};

}  // namespace engine
