#include "game/levels/group14/chong14.h"

namespace game {
namespace {

const engine::Vec3 kLanded{240, -1392, 0};  // where the furious beetle lands among the boys
constexpr float kFightFrameSeconds = 0.7f;
constexpr int kFightFrames = 5;  // da2, da1, da2, da1, da2
// The drop waits this long and looks again while another sequence holds the lock.
constexpr float kWaitForTheLockSeconds = 0.1f;

}  // namespace

void Chong14::PlayAction() {
    ConstainIdOnce(128, &Chong14::jin);
    ConstainIdOnce(129, &Chong14::sq);
    ConstainIdOnce(12, &Chong14::sq);
    ConstainIdOnce(130, &Chong14::zhua);
}

void Chong14::jin() {
    CloseObj("chong");
    OpenObj("chongjin");
}

void Chong14::sq() {
    CloseObj("chong");
    OpenObj("sq");
    after(1, &Chong14::luo);
}

// The furious beetle falls once the level is free: had it given up while the leaves were
// being swept, it would hang in the tree for good and no ending could be reached.
void Chong14::luo() {
    if (isLocked()) {
        after(kWaitForTheLockSeconds, &Chong14::luo);
        return;
    }
    lock();
    move("sq", kLanded, 2.4f, Ease::Linear).then(&Chong14::da);
}

void Chong14::da() {
    CloseObj("sq");
    OpenObj("chonghuo");
    after(kFightFrameSeconds, &Chong14::dajia);
}

void Chong14::dajia() {
    if (fightFrameCount == 0) {
        OpenObj("dajia");
        image = GetObj("dajia");
    }
    ++fightFrameCount;
    setPicture(image, da2);
    after(kFightFrameSeconds, &Chong14::dajia2);
}

void Chong14::dajia2() {
    ++fightFrameCount;
    if (fightFrameCount < kFightFrames) {
        setPicture(image, da1);
        after(kFightFrameSeconds, &Chong14::dajia);
        return;
    }
    unlock();
    endWith({"dajia", "chonghuo", "nanzhu", "nvzhu", "naner"}, {"da"}, spNO).GameOver("暴怒独角仙");
}

// The bar may be full: the beetle flies off all the same.
void Chong14::zhua() {
    putIntoBar("chong");
    CloseObj("chong");
}

void Chong14::bind(engine::Binder<Chong14>& b) {
    b.field("da1", &Chong14::da1).field("da2", &Chong14::da2).field("spNO", &Chong14::spNO);
}

}  // namespace game
