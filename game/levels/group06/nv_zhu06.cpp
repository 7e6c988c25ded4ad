/*
 * Item 103 adds her share to the count that YouXi2 reads, and item 104 fails the chapter with a
 * picture that depends on isOK.
 */
#include "game/levels/group06/nv_zhu06.h"

namespace game {

void NvZhu06::PlayAction() {
    BaseProp::PlayAction();
    ConstainIdOnce(103, &NvZhu06::youxidie);
    ConstainIdOnce(104, &NvZhu06::shibai);
}

void NvZhu06::youxidie() {
    // Kept apart from isOpen because the glove raises that count too: a count of 1 does not tell
    // whether she has the disc.
    isOK = true;
    CloseObj("nvzhu");
    OpenObj({"nvzhugui", "zhanli"});
    isOpen = isOpen + 1;
}

void NvZhu06::shibai() {
    if (isOK) {
        OpenObj("nvzhugui");
        setPicture("failed2", spNO2);
    } else {
        CloseObj("nvzhu");
        OpenObj({"nvzhugui", "huo"});
        setPicture("failed2", spNO);
    }
    GameOver("超强双马尾错误手柄");
}

void NvZhu06::bind(engine::Binder<NvZhu06>& b) {
    b.field("spNO", &NvZhu06::spNO).field("spNO2", &NvZhu06::spNO2);
}

}  // namespace game
