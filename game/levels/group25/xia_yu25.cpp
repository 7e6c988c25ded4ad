#include "game/levels/group25/xia_yu25.h"

#include "game/audio/sound_manager.h"
#include "game/hints/tutorial.h"

namespace game {

void XiaYu25::awake() {
    SharedFlagProp<XiaYu25>::awake();
    // Both are named after the script in the audio log; their clips tell them apart.
    audioSource.setName(type().name());
    audioSource.setClip(rainClip);
    audioSource.setLoop(true);
    audioSource2.setName(type().name());
    audioSource2.setClip(tapClip);
}

void XiaYu25::xiayu() {
    playAsEffect(audioSource2);
    if (!takeLock()) return;
    rotate("fengcheye", {0, 0, 720}, 4.5f, kDefaultEase, RotateMode::FullAngle);
    after(0.5f, &XiaYu25::yun);
}

void XiaYu25::yun() {
    moveX("wuyun", -237, 1.9f, Ease::Linear).then(&XiaYu25::onTweenerComple);
}

void XiaYu25::onTweenerComple() {
    OpenObj("hui");
    after(2, &XiaYu25::an);
}

void XiaYu25::an() {
    isOpen = true;
    OpenObj("yu");
    playAsEffect(audioSource);
    unlock();
    OpenImageRaycast("san");
    // The guide holds one step per gesture. Rain started again while it shows its last step
    // leaves it there: a step past the last is a data error, which would also skip the count.
    Tutorial& guide = *Tutorial::Instance;
    const bool onLastStep =
        !guide.steps.empty() && guide.steps.back() && guide.steps.back()->activeSelf();
    if (!onLastStep) guide.Next();
    i = i + 1;
}

void XiaYu25::bind(engine::Binder<XiaYu25>& b) {
    b.field("audioSource", &XiaYu25::rainClip)
        .field("audioSource2", &XiaYu25::tapClip)
        .method("xiayu", &XiaYu25::xiayu)
        .method("bai", &XiaYu25::bai);
}

}  // namespace game
