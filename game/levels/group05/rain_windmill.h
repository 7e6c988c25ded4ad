#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/binder.h"
#include "engine/resources/audio_clip.h"
#include "game/interaction/shared_flag_prop.h"

namespace game {

// The windmill that brings the rain, in chapter 1 (XiaYu) and in the tutorial (XiaYu25): a
// tap turns its blades twice (4.5 s), the dark cloud drifts in (1.9 s from 0.5 s after the
// tap), the sky greys and, 4.4 s after the tap, it rains (`isOpen`) and the game unlocks. The
// level is locked meanwhile; every tap is heard, even while the rain is on its way. Other
// scripts of the level read `isOpen` through `Script::instance`.
//
// The tutorial's windmill goes on in `rained`, the step after the rain.
template <class Script>
class RainWindmill : public SharedFlagProp<Script> {
    ENGINE_COMPONENT_TEMPLATE(RainWindmill, SharedFlagProp<Script>)
public:
    bool isOpen = false;  // it rains
    // The level's own two sound sources, at the effect channel's volume, both named after the
    // script in the audio log; their clips come from the scene data: the rain
    // ("audioSource"), which loops until the level is left, and the whoosh of every tap
    // ("audioSource2").
    engine::AudioSource audioSource;
    engine::AudioSource audioSource2;

    // Tap on the windmill.
    void xiayu() {
        BaseProp::playAsEffect(audioSource2);
        if (!this->takeLock()) return;
        this->rotate("fengcheye", {0, 0, 720}, 4.5f, BaseProp::kDefaultEase,
                     engine::RotateMode::FullAngle);
        this->after(0.5f, &RainWindmill::yun);
    }
    void yun() {
        this->moveX("wuyun", -237, 1.9f, engine::Ease::Linear).then(&RainWindmill::onTweenerComple);
    }
    void onTweenerComple() {
        this->OpenObj("hui");
        this->after(2, &RainWindmill::an);
    }
    void an() {
        isOpen = true;
        this->OpenObj("yu");
        BaseProp::playAsEffect(audioSource);
        this->unlock();
        rained();
    }

    static void bind(engine::Binder<RainWindmill>& b) {
        b.field("audioSource", &RainWindmill::rainClip_)
            .field("audioSource2", &RainWindmill::whooshClip_)
            .method("xiayu", &RainWindmill::xiayu);
    }

protected:
    void awake() override {
        SharedFlagProp<Script>::awake();
        audioSource.setName(this->type().name());
        audioSource.setClip(rainClip_);
        audioSource.setLoop(true);
        audioSource2.setName(this->type().name());
        audioSource2.setClip(whooshClip_);
    }
    // What follows the rain, once the game is unlocked; nothing in chapter 1.
    virtual void rained() {}

private:
    std::shared_ptr<engine::AudioClip> rainClip_;
    std::shared_ptr<engine::AudioClip> whooshClip_;
};

}  // namespace game
