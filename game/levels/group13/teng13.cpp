/*
 * Plays the watering as a chain in which the end of a tween or a timer starts the next step. zhang
 * takes the lock, the can rocks until canMoveCount is full, then the growth runs and jiesu gives
 * the lock back.
 */
#include "game/levels/group13/teng13.h"

namespace game {
namespace {

// Where the grown vine and the ripe pumpkin stand, and their sizes, in canvas units.
const engine::Vec3 kVineGrown{-28, -141.25f, -2.288818e-5f};
const engine::Vec2 kVineGrownSize{194, 491};
const engine::Vec3 kPumpkinRipe{69.1f, -6, -2.288818e-5f};
const engine::Vec2 kPumpkinRipeSize{151, 150};
constexpr int kCanMoves = 6;  // three tips, each down and up

}  // namespace

void Teng13::PlayAction() {
    ConstainIdOnce(123, &Teng13::zhang);
}

void Teng13::zhang() {
    if (!takeLock()) return;
    CloseImageRaycast("muban");
    OpenObj("shengzhang");
    teng = GetObj("shengzhang");
    gua = GetObj("langua");
    OpenObj("shuihu2");
    jiao();
}

void Teng13::jiao() {
    shuihu = GetObj("shuihu2");
    rotate(shuihu, {0, 0, 29.9f}, 0.3f, Ease::Linear).then(&Teng13::jiao2);
    ++canMoveCount;
}

void Teng13::jiao2() {
    ++canMoveCount;
    after(0.2f, &Teng13::k);
    OpenObj("shuidi");
    // jiao and jiao2 each count one and ss none, so this sees 2, 4 and 6: twice back through ss,
    // then on to kai.
    if (canMoveCount != kCanMoves) after(1, &Teng13::ss);
    if (canMoveCount == kCanMoves) {
        CloseObj("shuihu2");
        kai();
    }
}

void Teng13::k() {
    CloseObj("shuidi");
}

void Teng13::ss() {
    rotate(shuihu, {0, 0, -15.2f}, 0.3f, Ease::Linear).then(&Teng13::jiao);
}

void Teng13::kai() {
    move(teng, kVineGrown, 2, Ease::Linear);
    size(teng, kVineGrownSize, 2, Ease::Linear);
    after(1, &Teng13::langua);
}

void Teng13::langua() {
    OpenObj("langua");
    move(gua, kPumpkinRipe, 1, Ease::Linear);
    // The unlock hangs on this tween, which ends 1 + 1 = 2 s after kai began, level with the
    // vine's own 2 s.
    size(gua, kPumpkinRipeSize, 1, Ease::Linear).then(&Teng13::jiesu);
}

void Teng13::jiesu() {
    OpenImageRaycast("muban");
    unlock();
}

}  // namespace game
