/*
 * Shows the punch for half a second, then adds one to the shared count and brings out the console.
 */
#include "game/levels/group06/quan_ji.h"

#include "game/levels/group06/nv_zhu06.h"

namespace game {

void QuanJi::onClick() {
    CloseObj("quanji");
    OpenObj({"quanji2", "texiao"});
    after(0.5f, &QuanJi::yun);
}

void QuanJi::yun() {
    NvZhu06::instance->isOpen = NvZhu06::instance->isOpen + 1;
    CloseObj({"quanji2", "texiao", "xian"});
    OpenObj("quanji");
    // A second punch would raise a count of 2 to 3, for which YouXi2 has no ending.
    CloseImageRaycast("quanji");
    CloseObj("nanzhu");
    OpenObj({"nanzhuku", "youxi2"});
}

void QuanJi::bind(engine::Binder<QuanJi>& b) {
    b.method("onClick", &QuanJi::onClick);
}

}  // namespace game
