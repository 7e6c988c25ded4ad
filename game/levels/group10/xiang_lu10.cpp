#include "game/levels/group10/xiang_lu10.h"

namespace game {
namespace {

// The match waits this long and looks again while another sequence holds the lock.
constexpr float kWaitForTheLockSeconds = 0.1f;

}  // namespace

void XiangLu10::bind(engine::Binder<XiangLu10>& b) {
    b.field("audioSource", &XiangLu10::matchClip_).method("onClick", &XiangLu10::onClick);
}

void XiangLu10::awake() {
    SharedFlagProp<XiangLu10>::awake();
    audioSource.setName(type().name());
    audioSource.setClip(matchClip_);
}

void XiangLu10::PlayAction() {
    ConstainIdOnce(113, &XiangLu10::ran);
}

void XiangLu10::onClick() {
    if (!takeLock()) return;
    jump("xianglu", {13.99998f, -82.00001f, -2.288818e-05f}, 80, 1, 1, Ease::Linear)
        .then(&XiangLu10::luodi);
    jump("xiang1", {14, -48.99999f, -2.288818e-05f}, 80, 1, 1, Ease::Linear);
    jump("xiang2", {59, 5.70005f, -2.288818e-05f}, 80, 1, 1, Ease::Linear);
}

void XiangLu10::luodi() {
    unlock();
}

void XiangLu10::ran() {
    playAsEffect(audioSource);
    CloseObj("xiang1");
    OpenObj("xiang2");
    after(1, &XiangLu10::guilai);
}

// The second ghost comes once the level is free: had it given up while the burner hopped
// (a tap in the second after the match), the ghosts would stay for good and the lantern could
// never win.
void XiangLu10::guilai() {
    if (isLocked()) {
        after(kWaitForTheLockSeconds, &XiangLu10::guilai);
        return;
    }
    lock();
    OpenObj("gui2");
    gui1 = GetObj("gui");
    gui2 = GetObj("gui2");
    moveX(gui2, 6.1035e-05f, 3, Ease::Linear).then(&XiangLu10::jiaotan);
}

void XiangLu10::jiaotan() {
    jump(gui2, {2, 2, 2}, 80, 2, 1, Ease::Linear).then(&XiangLu10::huiying);
}

void XiangLu10::huiying() {
    after(1.3f, &XiangLu10::zhuan);
}

void XiangLu10::zhuan() {
    rotate(gui1, {0, 0, -4.3f}, 0.5f, Ease::Linear).loops(2).then(&XiangLu10::zou);
}

void XiangLu10::zou() {
    moveX(gui2, -1037, 2, Ease::Linear);
    after(1, &XiangLu10::gui1zou);
}

// Reached 8.3 s after the drop: 1 + 3 + 1 + 1.3 + 2 × 0.5 + 1.
void XiangLu10::gui1zou() {
    moveX(gui1, -1037, 2, Ease::Linear);
    // Set as the exit begins, so the lantern already wins while "gui" is still sliding for 2 s.
    isOpen = true;
    unlock();
}

}  // namespace game
