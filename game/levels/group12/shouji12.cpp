/*
 * The first tap picks one of two courses from MaxTu12's flag: a slide that wins in cheng, or a
 * wobble in which dong1 and dong2 start each other until the count fails the chapter.
 */
#include "game/levels/group12/shouji12.h"

#include "game/levels/group12/max_tu12.h"

namespace game {

void Shouji12::bind(engine::Binder<Shouji12>& b) {
    b.field("spYES", &Shouji12::spYES)
        .field("spNO", &Shouji12::spNO)
        .method("onClick", &Shouji12::onClick);
}

void Shouji12::onClick() {
    if (tapped) return;
    tapped = true;
    if (MaxTu12::instance->isOpen) {
        move("shouji", {-531, -399, 0}, 2.3f, Ease::Linear).then(&Shouji12::cheng);
    } else {
        dong1();
    }
}

void Shouji12::cheng() {
    endWith({"shouji", "nanzhu", "nvzhu"}, {"nanzhuxiao", "nvzhuxiao"}, spYES)
        .GameCompelete("取回手机");
}

void Shouji12::dong1() {
    tiltMoveCount = tiltMoveCount + 1;
    rotateWorld("shouji", {0, 0, -20}, 0.3f, Ease::Linear).then(&Shouji12::dong2);
}

void Shouji12::dong2() {
    tiltMoveCount = tiltMoveCount + 1;
    // The two steps alternate, so this test sees 2, 4 and 6: the first two tilt the phone back,
    // the third ends it after five moves, 5 x 0.3 = 1.5 s.
    if (tiltMoveCount == kRabbitAngry) {
        endWith({"tuzi"}, {"tuzisq"}, spNO).GameOver();
    } else {
        rotateWorld("shouji", {0, 0, 0}, 0.3f, Ease::Linear).then(&Shouji12::dong1);
    }
}

}  // namespace game
