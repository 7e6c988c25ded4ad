/*
 * Plays the takeaway order as one chain under the lock, from waimai to A, then picks the ending
 * from XiangFa08::isOpen. The waves end at 2 s, the walk starts at 4 s and ends at 5.3 s, and the
 * ending follows at 6.6 s.
 */
#include "game/levels/group08/dian_hua08.h"

#include "game/levels/group08/xiang_fa08.h"

namespace game {

void DianHua08::PlayAction() {
    BaseProp::PlayAction();
    ConstainIdOnce(108, &DianHua08::waimai);
}

void DianHua08::waimai() {
    if (!takeLock()) return;
    OpenObj("dianbo");
    move("dianbo", {776, 306, 0}, 1, Ease::Linear).loops(2).then(&DianHua08::nanersong);
}

void DianHua08::nanersong() {
    // A separate, earlier read than the one in A: it decides just whether "chashao" appears.
    if (XiangFa08::instance->isOpen) OpenObj("chashao");
    after(2, &DianHua08::song);
}

void DianHua08::song() {
    moveX("naner", -147, 1.3f, Ease::Linear).then(&DianHua08::A);
}

void DianHua08::A() {
    // The method is chosen now, not when the timer fires, and before unlock lets the player act
    // again.
    after(1.3f, XiangFa08::instance->isOpen ? &DianHua08::B : &DianHua08::C);
    unlock();
}

void DianHua08::B() {
    CloseObj({"naner", "mao", "nvzhuxiang"});
    OpenObj("nvzhumao");
    endWith({"nanzhu"}, {"nanzhumian"}, spYES).GameCompelete("外卖拉面");
}

void DianHua08::C() {
    CloseObj("naner");
    OpenObj("buchi");
    endWith({"xiangfa"}, {"pomie"}, spNO).GameOver("黑暗料理");
}

void DianHua08::bind(engine::Binder<DianHua08>& b) {
    b.field("spYES", &DianHua08::spYES).field("spNO", &DianHua08::spNO);
}

}  // namespace game
