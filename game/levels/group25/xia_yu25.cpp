#include "game/levels/group25/xia_yu25.h"

#include <cmath>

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
    if (isLocked()) return;
    lock();
    // Two whole turns from where the blades stand. Their angle is kept as written, so after
    // a first tap it reads 720°: start from the same place within one turn, or a second
    // tap would not turn them at all.
    engine::GameObject& blades = *GetObj("fengcheye");
    engine::Vec3 angles = blades.localEulerAngles();
    blades.setLocalEulerAngles({angles.x, angles.y, std::fmod(angles.z, 360.0f)});
    rotate(blades, {0, 0, 720}, 4.5f, kDefaultEase, RotateMode::FullAngle);
    invoke("yun", 0.5f);
}

void XiaYu25::yun() {
    moveX("wuyun", -279, 1.9f, Ease::Linear).then(&XiaYu25::onTweenerComple);
}

void XiaYu25::onTweenerComple() {
    OpenObj("hui");
    invoke("an", 2);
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

}  // namespace game
