#include "game/levels/group11/mi_feng11.h"

namespace game {

void MiFeng11::bind(engine::Binder<MiFeng11>& b) {
    b.field("mifeng", &MiFeng11::mifeng)
        .field("shanzi", &MiFeng11::shanzi)
        .field("spNO", &MiFeng11::spNO)
        .method("onClick", &MiFeng11::onClick);
}

void MiFeng11::start() {
    BaseProp::start();
    dong();
}

void MiFeng11::PlayAction() {
    ConstainIdOnce(117, &MiFeng11::nverhua);
}

void MiFeng11::dong() {
    scale(mifeng, {0.9f, 1, 1}, 1.4f, Ease::Linear).then(&MiFeng11::dong2);
}

void MiFeng11::dong2() {
    scale(mifeng, {1, 1, 1}, 1.4f, Ease::Linear).then(&MiFeng11::dong);
}

// Locked, a tap changes nothing: had it swapped the bees for the stung second female lead
// first, the bees could no longer be driven off and she would stay stung in the picnic.
void MiFeng11::onClick() {
    if (isLocked()) return;
    CloseObj({"nver", "mifeng"});
    OpenObj("nverzhe");
    lock();
    moveX("nverzhe", -1011, 2.3f, Ease::Linear).then(&MiFeng11::shibai);
}

void MiFeng11::shibai() {
    unlock();
    endWith(spNO).GameOver();
}

void MiFeng11::nverhua() {
    OpenObj("dongshan");
    if (!takeLock()) return;
    shanzi1();
}

void MiFeng11::shanzi1() {
    fanMoveCount = fanMoveCount + 1;
    rotate(shanzi, {0, 70, -29.41f}, 1, Ease::Linear).then(&MiFeng11::shanzi2);
}

void MiFeng11::shanzi2() {
    fanMoveCount = fanMoveCount + 1;
    if (fanMoveCount == kFanWaved) {
        zou();
    } else {
        rotate(shanzi, {0, 0, -29.41f}, 1, Ease::Linear).then(&MiFeng11::shanzi1);
    }
}

void MiFeng11::zou() {
    CloseObj("dongshan");
    moveX(mifeng, 822, 1.6f, Ease::Linear).then(&MiFeng11::nahua);
}

void MiFeng11::nahua() {
    // The level opens and isOpen turns true in the same call, without waiting for her 2.3 s walk
    // to end.
    unlock();
    CloseObj("nver");
    OpenObj("nverhua");
    moveX("nverhua", 865, 2.3f, Ease::Linear);
    isOpen = true;
}

}  // namespace game
