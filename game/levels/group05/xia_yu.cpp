/*
 * Chains the steps from a tap to the rain, each starting the next through a timer or a tween's
 * end. The lock taken in xiayu is held until an releases it, so a tap in between adds a sound but
 * no second chain.
 */
#include "game/levels/group05/xia_yu.h"

#include "game/audio/sound_manager.h"

namespace game {

void XiaYu::awake() {
    SharedFlagProp<XiaYu>::awake();
    audioSource.setName(type().name());
    audioSource.setClip(rainClip_);
    audioSource.setLoop(true);
    audioSource2.setName(type().name());
    audioSource2.setClip(whooshClip_);
}

void XiaYu::xiayu() {
    playAsEffect(audioSource2);  // every tap is heard, even while the rain is on its way
    if (!takeLock()) return;
    // The blades stop at 4.5 s, just after the rain starts at 0.5 + 1.9 + 2 = 4.4 s.
    rotate("fengcheye", {0, 0, 720}, 4.5f, kDefaultEase, RotateMode::FullAngle);
    after(0.5f, &XiaYu::yun);
}

void XiaYu::yun() {
    moveX("wuyun", -237, 1.9f, Ease::Linear).then(&XiaYu::onTweenerComple);
}

void XiaYu::onTweenerComple() {
    OpenObj("hui");
    after(2, &XiaYu::an);
}

void XiaYu::an() {
    // Set before unlock, so an item dropped once the lock is free already finds the rain.
    isOpen = true;
    OpenObj("yu");
    playAsEffect(audioSource);
    unlock();
}

void XiaYu::bind(engine::Binder<XiaYu>& b) {
    b.field("audioSource", &XiaYu::rainClip_)
        .field("audioSource2", &XiaYu::whooshClip_)
        .method("xiayu", &XiaYu::xiayu);
}

}  // namespace game
