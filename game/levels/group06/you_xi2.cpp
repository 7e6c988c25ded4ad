/*
 * Settles the chapter from NvZhu06's count at the tap: 1 loses and 2 wins.
 */
#include "game/levels/group06/you_xi2.h"

#include "game/levels/group06/nv_zhu06.h"

namespace game {

void YouXi2::onClick() {
    CloseObj("youxi2");
    const int preparations = NvZhu06::instance->isOpen;
    // The glove's punch already accounts for one, so 1 here means the disc is still missing. Any
    // other count closes the console without an ending.
    if (preparations == 1) {
        endWith({"nvzhu"}, {"nvzhugui", "nvzhuyouxi", "huo"}, spNO).GameOver();
    } else if (preparations == 2) {
        endWith({"nanzhuku"}, {"nvzhuyouxi", "nanzhu2"}, spYES).GameCompelete("超强双马尾玩游戏");
    }
}

void YouXi2::bind(engine::Binder<YouXi2>& b) {
    b.field("spYES", &YouXi2::spYES)
        .field("spNO", &YouXi2::spNO)
        .method("onClick", &YouXi2::onClick);
}

}  // namespace game
