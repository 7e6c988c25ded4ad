/*
 * Turns the payment into one of two endings, chosen by the flag that NverCos sets at the end of
 * her walk-out.
 */
#include "game/levels/group01/dianzhu.h"

#include "game/levels/group01/nver_cos.h"

namespace game {

void Dianzhu::PlayAction() {
    ConstainIdOnce(153, &Dianzhu::LeShiFu);
}

void Dianzhu::LeShiFu() {
    CloseObj("dianzhang1");
    OpenObj("dianzhang2");
    // The leads are closed here for both endings, so the endWith calls list at most the rivals.
    CloseObj({"lamian", "nvzhu", "nanzhu"});
    if (NverCos::instance->isOpen) {
        endWith({}, {"nvzhu2", "nanzhu2"}, spYES).GameCompelete("吃拉面");
    } else {
        endWith({"nver", "naner"}, {"nvzhu2", "nanzhu2", "nver2", "naner2"}, spNO).GameOver();
    }
}

void Dianzhu::bind(engine::Binder<Dianzhu>& b) {
    b.field("spYES", &Dianzhu::spYES).field("spNO", &Dianzhu::spNO);
}

}  // namespace game
