/*
 * Gives each dropped item its ending, except the straw, which sets `b` and adds a step to
 * NvZhu21's count. The juices then read `b` to know which picture of him is showing, and the
 * tomato juice also tests that count.
 */
#include "game/levels/group21/nan_zhu21.h"

#include "game/levels/group21/nv_zhu21.h"

namespace game {

void NanZhu21::bind(engine::Binder<NanZhu21>& b) {
    b.field("spYES", &NanZhu21::spYES)
        .field("spNO", &NanZhu21::spNO)
        .field("spNO2", &NanZhu21::spNO2)
        .field("spNO3", &NanZhu21::spNO3)
        .field("spNO4", &NanZhu21::spNO4)
        .field("spNO5", &NanZhu21::spNO5)
        .field("spNO6", &NanZhu21::spNO6);
}

void NanZhu21::PlayAction() {
    ConstainIdOnce(155, &NanZhu21::nanpu);
    ConstainIdOnce(157, &NanZhu21::nanmao);
    ConstainIdOnce(156, &NanZhu21::nanxi);
    ConstainIdOnce(13, &NanZhu21::com);
    ConstainIdOnce(14, &NanZhu21::nanhex);
    ConstainIdOnce(15, &NanZhu21::nanhec);
}

void NanZhu21::nanpu() {
    endWith({"nanzhu"}, {"nanpu"}, spNO5).GameOver();
}

// The first list is empty, so whichever picture of him is up stays.
void NanZhu21::nanmao() {
    endWith({}, {"nanmao"}, spNO6).GameOver();
}

void NanZhu21::nanxi() {
    // Has to change together with the pictures below: the juice handlers close "nanxi" when it is
    // set and "nanzhu" when it is not.
    b = true;
    CloseObj("nanzhu");
    OpenObj("nanxi");
    NvZhu21::instance->stepCount = NvZhu21::instance->stepCount + 1;
}

void NanZhu21::com() {
    if (!b) {
        endWith({"nanzhu"}, {"xizhi", "nannh"}, spNO2).GameOver();
    } else if (NvZhu21::instance->stepCount == 3) {
        // Beret, straw and one juice make 1 + 1 + 1 = 3. An orange juice made earlier would bring
        // it to 4, and the equality fails.
        endWith({"nanxi"}, {"xizhi", "nanxixiao"}, spYES).GameCompelete("番茄汁");
    }
    // With the straw but the juice not hers, or not her first: the juice is gone, nothing else.
}

void NanZhu21::nanhex() {
    const char* face = b ? "nannx" : "nannh";
    endWith({b ? "nanxi" : "nanzhu"}, {"buzhi", face}, spNO).GameOver();
}

void NanZhu21::nanhec() {
    const char* face = b ? "nannx" : "nannh";
    // The straw decides the picture too: spNO3 with it, spNO4 without.
    const Sprite picture = b ? spNO3 : spNO4;
    endWith({b ? "nanxi" : "nanzhu"}, {"czhi", face}, picture).GameOver();
}

}  // namespace game
