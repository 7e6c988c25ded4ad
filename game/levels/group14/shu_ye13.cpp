#include "game/levels/group14/shu_ye13.h"

namespace game {
namespace {

constexpr int kStrokeMoves = 5;  // -19.01°, 16.42°, -19.01°, 16.42°, -19.01°
constexpr float kStrokeSeconds = 0.6f;

}  // namespace

void ShuYe13::PlayAction() {
    ConstainIdOnce(129, &ShuYe13::Sao);
}

void ShuYe13::Sao() {
    if (strokeMoveCount == 0) {
        if (!takeLock()) return;
        OpenObj("jimao2");
        rect = GetObj("jimao2");
    }
    ++strokeMoveCount;
    rotateWorld(rect, {0, 0, -19.01f}, kStrokeSeconds, Ease::Linear).then(&ShuYe13::Sao2);
}

void ShuYe13::Sao2() {
    ++strokeMoveCount;
    if (strokeMoveCount >= kStrokeMoves) {
        // The unlock is on its way before the path is looked at, so a scene without one
        // still frees the level.
        after(4, &ShuYe13::wan);
        path->Play();
        return;
    }
    rotateWorld(rect, {0, 0, 16.42f}, kStrokeSeconds, Ease::Linear).then(&ShuYe13::Sao);
}

void ShuYe13::wan() {
    CloseObj("jimao2");
    unlock();
}

void ShuYe13::bind(engine::Binder<ShuYe13>& b) {
    b.field("path", &ShuYe13::path);
}

}  // namespace game
