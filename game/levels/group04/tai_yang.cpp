#include "game/levels/group04/tai_yang.h"

#include "game/levels/group04/nv_zhu04.h"

namespace game {

void TaiYang::onClick() {
    const int outfit = NvZhu04::instance->isOpen;
    CloseObj("xiangrikui");
    OpenObj("taiyanghua");
    invoke("rong", 0.5f);
    if (outfit == NvZhu04::kParasol)
        invoke("YES", 3);
    else if (outfit == NvZhu04::kSwimsuit)
        invoke("zuo", 3);
    else
        invoke("NO", 3);
    rotate("taiyanghua", {0, 0, 720}, 4.5f, Ease::Linear, RotateMode::FullAngle);
}

void TaiYang::rong() {
    OpenObj("guang");
    move("guang", {-15, -150, -2.288818e-05f}, 0.5f, Ease::Linear).loops(2).then(&TaiYang::Close);
    invoke("A", 1.5f);
}

void TaiYang::Close() {
    CloseObj("guang");
}

void TaiYang::A() {
    CloseObj("bingkuai");
    OpenObj("suibing");
    invoke("B", 1);
}

void TaiYang::B() {
    CloseObj("suibing");
    OpenObj("ronghua");
}

void TaiYang::YES() {
    CloseObj("nvzhu");
    OpenObj("nvzhusan");
    setPicture("success", spYES);
    GameCompelete("双马尾晒黑");
}

void TaiYang::NO() {
    CloseObj("nvzhu");
    OpenObj("nvzhuhei");
    setPicture("failed2", spNO);
    GameOver("双马尾晒黑");
}

void TaiYang::zuo() {
    CloseObj("nanzhu");
    OpenObj("nanzhuwu");
    setPicture("failed2", spNO2);
    GameOver();
}

}  // namespace game
