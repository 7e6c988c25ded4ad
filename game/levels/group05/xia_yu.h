#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/binder.h"
#include "engine/resources/audio_clip.h"
#include "game/interaction/shared_flag_prop.h"

namespace game {

// Chapter 1's windmill: a tap turns it, a dark cloud drifts in, the sky greys and, 4.4 s after
// the tap, it rains. The level is locked meanwhile. The three characters' scripts read
// `isOpen` when an item is dropped on them: the umbrella only wins in the rain.
class XiaYu : public SharedFlagProp<XiaYu> {
    ENGINE_COMPONENT(XiaYu, SharedFlagProp<XiaYu>)
public:
    bool isOpen = false;  // it rains
    // The level's own two sound sources, at the effect channel's volume; their clips come from
    // the scene data: the rain ("audioSource"), which loops until the level is left, and the
    // whoosh of every tap on the windmill ("audioSource2").
    engine::AudioSource audioSource;
    engine::AudioSource audioSource2;

    void xiayu();
    void yun();
    void onTweenerComple();
    void an();

    static void bind(engine::Binder<XiaYu>& b) {
        b.field("audioSource", &XiaYu::rainClip_)
            .field("audioSource2", &XiaYu::whooshClip_)
            .method("xiayu", &XiaYu::xiayu);
    }

protected:
    void awake() override;

private:
    std::shared_ptr<engine::AudioClip> rainClip_;
    std::shared_ptr<engine::AudioClip> whooshClip_;
};

}  // namespace game
