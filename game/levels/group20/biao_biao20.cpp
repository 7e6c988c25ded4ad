/*
 * Swings the fan in a loop of two methods that start each other, then picks the win or the loss
 * from NanZhu20's flag. The lock taken on the first stroke is held through the loop and released
 * by Com or luan, whichever ends it. The hair ornament runs a separate chain to its own failure.
 */
#include "game/levels/group20/biao_biao20.h"

#include "game/levels/group20/nan_zhu20.h"

namespace game {

void BiaoBiao20::bind(engine::Binder<BiaoBiao20>& b) {
    b.field("spYES", &BiaoBiao20::spYES)
        .field("spNO", &BiaoBiao20::spNO)
        .field("spNO2", &BiaoBiao20::spNO2);
}

void BiaoBiao20::PlayAction() {
    ConstainIdOnce(169, &BiaoBiao20::shan);
    ConstainIdOnce(170, &BiaoBiao20::danv);
}

// The fan turns about its vertical axis: -50°, 0°, -50°, 0°, -50° (0.6 s each), then decides.
void BiaoBiao20::shan() {
    // Later passes come from shan2 with the count at 2 or 4, so the lock is taken and the fan
    // opened just once.
    if (strokeCount == 0) {
        if (!takeLock()) return;
        OpenObj("shanzi");
    }
    rotate("shanzi", {0, -50, 0}, 0.6f, Ease::Linear).then(&BiaoBiao20::shan2);
    strokeCount = strokeCount + 1;
}

void BiaoBiao20::shan2() {
    // The count is 1, 3 or 5 here: 1 and 3 swing the fan back, 5 leads to the verdict.
    if (strokeCount < 4) {
        rotate("shanzi", {0, 0, 0}, 0.6f, Ease::Linear).then(&BiaoBiao20::shan);
    } else {
        CloseObj("shanzi");
        // Read after five strokes of 0.6 s, so what decides is the flag's value 3 s into the
        // sequence, not at the drop.
        if (NanZhu20::instance->isOpen)
            fei();
        else
            luan();
    }
    strokeCount = strokeCount + 1;
}

void BiaoBiao20::fei() {
    CloseObj("baobiao");
    OpenObj({"bc", "jf"});
    move("jf", {835, 363.5f, 0}, 1.4f, Ease::Linear).then(&BiaoBiao20::wan);
}

void BiaoBiao20::wan() {
    // Starts only when "jf" has finished its own 1.4 s, which puts the win 2.8 s after the
    // verdict.
    moveX("bc", 901, 1.4f, Ease::Linear).then(&BiaoBiao20::Com);
}

void BiaoBiao20::Com() {
    unlock();
    endWith(spYES).GameCompelete("吹走假发");
}

void BiaoBiao20::luan() {
    unlock();
    endWith({"nanzhu"}, {"nb"}, spNO).GameOver("发型会乱");
}

// No lock: he goes off with her whatever else runs.
void BiaoBiao20::danv() {
    CloseObj({"baobiao", "fashi", "nvzhu"});
    OpenObj("danv");
    moveX("danv", -1411, 2.3f, Ease::Linear).then(&BiaoBiao20::bai4);
}

void BiaoBiao20::bai4() {
    endWith(spNO2).GameOver("闷骚可爱");
}

}  // namespace game
