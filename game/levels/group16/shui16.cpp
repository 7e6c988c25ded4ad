/*
 * Every answer of the water depends on NvZhu16's isOpen, read at the moment it is needed. The rod
 * swings between longxia and longxia2 until its count sends it to wan, while the conch and the tap
 * each play one 2 s rise and then end the level.
 */
#include "game/levels/group16/shui16.h"

#include "game/levels/group16/nv_zhu16.h"

namespace game {

void Shui16::bind(engine::Binder<Shui16>& b) {
    b.field("spYES", &Shui16::spYES)
        .field("spNO", &Shui16::spNO)
        .field("spNO2", &Shui16::spNO2)
        .method("onClik", &Shui16::onClik);
}

void Shui16::PlayAction() {
    ConstainIdOnce(135, &Shui16::longxia);
    ConstainIdOnce(136, &Shui16::xx);
}

void Shui16::longxia() {
    // This method is also the callback of the rod's upward swing, so if night falls between two
    // bobs the mermaid takes over here.
    if (NvZhu16::instance->isOpen) {
        onClik();
        return;
    }
    if (rodMoveCount == 0) {
        OpenObj("yugan2");
        yug = GetObj("yugan2");
    }
    rodMoveCount = rodMoveCount + 1;
    rotateWorld(yug, {0, 0, -6.4f}, 0.7f, Ease::Linear).then(&Shui16::longxia2);
}

void Shui16::longxia2() {
    rodMoveCount = rodMoveCount + 1;
    // The count is 2, 4 and 6 here: the first two swing back to longxia, the third pulls the rod
    // further and ends the level. Six moves of 0.7 s make 4.2 s.
    if (rodMoveCount < 5)
        rotateWorld(yug, {0, 0, 0}, 0.7f, Ease::Linear).then(&Shui16::longxia);
    else
        rotateWorld(yug, {0, 0, -13.87f}, 0.7f, Ease::Linear).then(&Shui16::wan);
}

void Shui16::wan() {
    endWith({}, {"longxia"}, spNO).GameOver("小龙虾");
}

void Shui16::xx() {
    if (!NvZhu16::instance->isOpen) return;
    CloseObj("tuzi");
    OpenObj("yubao");
    if (!takeLock()) return;
    move("yubao", {70.5f, -214.5f, -2.288818e-05f}, 2, Ease::Linear);
    size("yubao", {241, 386}, 2, Ease::Linear).then(&Shui16::xia);
}

void Shui16::xia() {
    unlock();
    endWith({"nanzhu", "mm"}, {"nanxiao", "mmxiao"}, spYES).GameCompelete("美人鱼送回布偶兔");
}

void Shui16::onClik() {
    if (!NvZhu16::instance->isOpen) return;
    CloseObj("tuzi");
    OpenObj("yu");
    move("yuw", {15, -272, -2.288818e-05f}, 2, Ease::Linear);
    // The four tweens run side by side for 2 s; only this one carries the callback, so the ending
    // runs once.
    size("yuw", {213, 384}, 2, Ease::Linear).then(&Shui16::bbb);
    move("w3", {-13.5f, -10.5f, -2.288818e-05f}, 2, Ease::Linear);
    size("w3", {73, 121}, 2, Ease::Linear);
}

void Shui16::bbb() {
    endWith(spNO2).GameOver("美人鱼问号");
}

}  // namespace game
