#include "game/levels/group06/nan_zhu06.h"

namespace game {

void NanZhu06::PlayAction() {
    BaseProp::PlayAction();
    ConstainIdOnce(103, &NanZhu06::shibai);
}

void NanZhu06::shibai() {
    OpenObj("zhanli2");
    setPicture("failed2", spNO);
    GameOver();
}

}  // namespace game
