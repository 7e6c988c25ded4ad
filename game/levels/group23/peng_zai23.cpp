/*
 * A bound tap loses at once, without any item; the empty list opens nothing in the pot's place.
 */
#include "game/levels/group23/peng_zai23.h"

namespace game {

void PengZai23::bind(engine::Binder<PengZai23>& b) {
    b.field("spNO", &PengZai23::spNO).method("onClick", &PengZai23::onClick);
}

void PengZai23::onClick() {
    CloseObj("nanzhu");
    OpenObj("nansq");
    endWith({"huapen"}, {}, spNO).GameOver();
}

}  // namespace game
