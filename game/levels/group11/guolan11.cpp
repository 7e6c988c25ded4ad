#include "game/levels/group11/guolan11.h"

namespace game {

void Guolan11::bind(engine::Binder<Guolan11>& b) {
    b.method("onClick", &Guolan11::onClick);
}

void Guolan11::PlayAction() {
    ConstainIdOnce(119, &Guolan11::huode);
}

void Guolan11::huode() {
    putIntoBar("guolan");
    CloseObj("guolan");
}

// Locked, a tap changes nothing: had it shown him jumping first, he would stay jumping for
// good, in the result picture too.
void Guolan11::onClick() {
    if (isLocked()) return;
    CloseObj("nanzhu");
    OpenObj("tiao");
    lock();
    jump("tiao", {0, 0, -2.288818e-05f}, 60, 2, 2, Ease::Linear).then(&Guolan11::fuyuan);
}

void Guolan11::fuyuan() {
    CloseObj("tiao");
    OpenObj("nanzhu");
    unlock();
}

}  // namespace game
