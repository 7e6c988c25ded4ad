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

void Guolan11::onClick() {
    CloseObj("nanzhu");
    OpenObj("tiao");
    if (isLocked()) return;  // the swap above is made even so: "tiao" stays shown
    lock();
    jump("tiao", {0, 0, -2.288818e-05f}, 60, 2, 2, Ease::Linear).then(&Guolan11::fuyuan);
}

void Guolan11::fuyuan() {
    CloseObj("tiao");
    OpenObj("nanzhu");
    unlock();
}

}  // namespace game
