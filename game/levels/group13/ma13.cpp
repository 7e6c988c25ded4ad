#include "game/levels/group13/ma13.h"

namespace game {

void Ma13::PlayAction() {
    ConstainIdOnce(124, &Ma13::zou);
    ConstainIdOnce(125, &Ma13::langua);
}

void Ma13::zou() {
    c = 1;
    zou1();
}

void Ma13::langua() {
    c = 0;
    zou1();
}

// The walk: five steps of 0.5 s, from x = 312 to x = -112, 106 units a step.
void Ma13::zou1() {
    ma = GetObj("ma1");
    rect = GetObj("ma1");
    setPicture(ma, ma1);
    moveX(rect, 312, 0.5f, Ease::Linear).then(&Ma13::zou2);
}

void Ma13::zou2() {
    setPicture(ma, ma2);
    moveX(rect, 206, 0.5f, Ease::Linear).then(&Ma13::zou3);
}

void Ma13::zou3() {
    setPicture(ma, ma3);
    moveX(rect, 100, 0.5f, Ease::Linear).then(&Ma13::zou4);
}

void Ma13::zou4() {
    setPicture(ma, ma4);
    moveX(rect, -6, 0.5f, Ease::Linear).then(&Ma13::zou5);
}

void Ma13::zou5() {
    setPicture(ma, ma5);
    moveX(rect, -112, 0.5f, Ease::Linear).then(&Ma13::zou6);
}

void Ma13::zou6() {
    CloseObj("ma1");
    OpenObj("matao");
    if (c == 0) {
        OpenObj("che");
        CloseObj("nvzhu");
        OpenObj({"nvzuo", "maju2"});
        CloseObj({"ma2", "nanzhu"});
        OpenObj("nanzuo");
        he = GetObj("he");
        isPulling = true;
        after(1, &Ma13::feili);
    } else {
        isOpen = true;
    }
}

// The strain: the carriage rocks to -33, 19 and -33 (1 s each); the fourth count collapses
// the horse.
void Ma13::feili() {
    ++strainMoveCount;
    setPicture("ma3", ma2);
    moveX(he, -33, 1, Ease::Linear).then(&Ma13::feili2);
}

void Ma13::feili2() {
    ++strainMoveCount;
    if (strainMoveCount >= 4) {
        endWith({"ma3"}, {"ruan"}, spNO2).GameOver();
        return;
    }
    setPicture("ma3", ma1);
    moveX(he, 19, 1, Ease::Linear).then(&Ma13::feili);
}

void Ma13::onClick() {
    if (isPulling) return;
    endWith({"nvzhu"}, {"nvzhuku"}, spNO).GameOver();
}

void Ma13::bind(engine::Binder<Ma13>& b) {
    b.field("ma1", &Ma13::ma1)
        .field("ma2", &Ma13::ma2)
        .field("ma3", &Ma13::ma3)
        .field("ma4", &Ma13::ma4)
        .field("ma5", &Ma13::ma5)
        .field("spNO", &Ma13::spNO)
        .field("spNO2", &Ma13::spNO2)
        .method("onClick", &Ma13::onClick);
}

}  // namespace game
