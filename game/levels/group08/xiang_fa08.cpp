/*
 * A tap that gets the lock sets the flag at once and keeps the lock for 1 s, until G hides "pomie"
 * and releases it.
 */
#include "game/levels/group08/xiang_fa08.h"

namespace game {

void XiangFa08::onClick() {
    if (!takeLock()) return;
    CloseObj({"xiangfa", "nvzhu"});
    OpenObj("nvzhuxiang");
    isOpen = true;
    OpenObj("pomie");
    after(1, &XiangFa08::G);
}

void XiangFa08::G() {
    CloseObj("pomie");
    unlock();
}

void XiangFa08::bind(engine::Binder<XiangFa08>& b) {
    b.method("onClick", &XiangFa08::onClick);
}

}  // namespace game
