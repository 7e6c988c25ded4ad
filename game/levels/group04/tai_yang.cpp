/*
 * Runs two timer chains from one tap, the melting of the ice and the ending. rong, A and B follow
 * at 0.5 s, 2 s and 3 s, while YES, zuo or NO is scheduled straight from the tap.
 */
#include "game/levels/group04/tai_yang.h"

#include "game/levels/group04/nv_zhu04.h"

namespace game {

void TaiYang::onClick() {
    const int outfit = NvZhu04::instance->outfit;
    CloseObj("xiangrikui");
    OpenObj("taiyanghua");
    after(0.5f, &TaiYang::rong);
    if (outfit == NvZhu04::kParasol)
        after(3, &TaiYang::YES);
    else if (outfit == NvZhu04::kSwimsuit)
        after(3, &TaiYang::zuo);
    else
        after(3, &TaiYang::NO);
    // 720 degrees is two full turns; at 4.5 s the spin lasts 1.5 s beyond the moment the ending is
    // due.
    rotate("taiyanghua", {0, 0, 720}, 4.5f, Ease::Linear, RotateMode::FullAngle);
}

void TaiYang::rong() {
    OpenObj("guang");
    // Two passes of 0.5 s take 1 s, so Close hides the beam 1.5 s after the tap, half a second
    // before A swaps the ice.
    move("guang", {-12.75f, -21.5f, -2.288818e-05f}, 0.5f, Ease::Linear)
        .loops(2)
        .then(&TaiYang::Close);
    after(1.5f, &TaiYang::A);
}

void TaiYang::Close() {
    CloseObj("guang");
}

void TaiYang::A() {
    CloseObj("bingkuai");
    OpenObj("suibing");
    after(1, &TaiYang::B);
}

void TaiYang::B() {
    CloseObj("suibing");
    OpenObj("ronghua");
}

void TaiYang::YES() {
    endWith({"nvzhu"}, {"nvzhusan"}, spYES).GameCompelete("双马尾晒黑");
}

void TaiYang::NO() {
    endWith({"nvzhu"}, {"nvzhuhei"}, spNO).GameOver("双马尾晒黑");
}

void TaiYang::zuo() {
    endWith({"nanzhu"}, {"nanzhuwu"}, spNO2).GameOver();
}

void TaiYang::bind(engine::Binder<TaiYang>& b) {
    b.field("spYES", &TaiYang::spYES)
        .field("spNO", &TaiYang::spNO)
        .field("spNO2", &TaiYang::spNO2)
        .method("onClick", &TaiYang::onClick);
}

}  // namespace game
