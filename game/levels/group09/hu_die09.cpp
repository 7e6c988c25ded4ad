/*
 * Runs an endless scale loop, in which dong and dong2 start each other, beside a tap that plays
 * the flight path and a net drop whose outcome nvmao picks from Keng09's flag.
 */
#include "game/levels/group09/hu_die09.h"

#include "game/levels/group09/keng09.h"

namespace game {

void HuDie09::awake() {
    BaseProp::awake();
    dong();
}

void HuDie09::PlayAction() {
    BaseProp::PlayAction();
    ConstainIdOnce(109, &HuDie09::nvmao);
}

void HuDie09::dong() {
    scale(hudie, {0.9f, 1, 1}, 1.4f, Ease::Linear).then(&HuDie09::dong2);
}

void HuDie09::dong2() {
    scale(hudie, {1, 1, 1}, 1.4f, Ease::Linear).then(&HuDie09::dong);
}

void HuDie09::onClick() {
    if (flyAway) flyAway->Play();
}

void HuDie09::Over() {
    endWith(spNO).GameOver();
}

void HuDie09::nvmao() {
    if (!Keng09::instance->isOpen) {
        putIntoBar("hudie");
        CloseObj("hudie");
        // Stopping the path keeps its end from reaching Over, which would fail the chapter after
        // the catch.
        if (flyAway) flyAway->Kill();  // caught on its way out: it does not get away
        return;
    }
    CloseObj("nvzhu");
    OpenObj("nvzhu1");
    if (!takeLock()) return;
    moveY("nvzhu1", -285, 1.4f, Ease::Linear).then(&HuDie09::feipu);
}

void HuDie09::feipu() {
    // With the 1.4 s move before it, this pause puts A 2 s after the drop.
    after(0.6f, &HuDie09::A);
}

void HuDie09::A() {
    CloseObj("nvzhu1");
    OpenObj("nvzhu2");
    // Nothing waits for this move: the ending is raised in the same call.
    move("nvzhu2", {-165, -50, 0}, 1.4f, Ease::Linear);
    unlock();
    endWith(spNO2).GameOver("猫耳双马尾捉蝴蝶");
}

void HuDie09::bind(engine::Binder<HuDie09>& b) {
    b.field("spNO", &HuDie09::spNO)
        .field("spNO2", &HuDie09::spNO2)
        .field("hudie", &HuDie09::hudie)
        .field("flyAway", &HuDie09::flyAway)
        .method("onClick", &HuDie09::onClick)
        .method("Over", &HuDie09::Over);
}

}  // namespace game
