#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/resources/audio_clip.h"
#include "game/interaction/shared_flag_prop.h"

namespace game {

// The windmill of the tutorial level, which brings the rain: a tap turns its blades twice
// (4.5 s), the dark cloud drifts in, the sky greys, and 4.4 s after the tap it rains, the
// game unlocks, the umbrella can be picked up and the guide moves to its next step. `i` is
// the tutorial's progress that the umbrella (San25) reads.
class XiaYu25 : public SharedFlagProp<XiaYu25> {
    ENGINE_COMPONENT(XiaYu25, SharedFlagProp<XiaYu25>)
public:
    int i = 0;            // 0 at the start, 1 once it rains, 2 once the umbrella is tapped
    bool isOpen = false;  // it rains
    // The rain, looping until the level ends, and the windmill's whoosh on every tap; their
    // clips come from the scene data ("audioSource", "audioSource2").
    engine::AudioSource audioSource;
    engine::AudioSource audioSource2;

    // Tap on the windmill.
    void xiayu();
    void yun();
    void onTweenerComple();
    void an();
    // Does nothing; no scene binds it.
    void bai() {}

    static void bind(engine::Binder<XiaYu25>& b) {
        b.field("audioSource", &XiaYu25::rainClip)
            .field("audioSource2", &XiaYu25::tapClip)
            .method("xiayu", &XiaYu25::xiayu)
            .method("bai", &XiaYu25::bai);
    }

protected:
    void awake() override;

private:
    std::shared_ptr<engine::AudioClip> rainClip;
    std::shared_ptr<engine::AudioClip> tapClip;
};

}  // namespace game
