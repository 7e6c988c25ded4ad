/*
 * The bound tap needs no item or earlier step: it swaps the lead's picture and loses.
 */
#include "game/levels/group24/zhan_ping24.h"

namespace game {

void ZhanPing24::bind(engine::Binder<ZhanPing24>& b) {
    b.field("spNO", &ZhanPing24::spNO).method("onClick", &ZhanPing24::onClick);
}

void ZhanPing24::onClick() {
    endWith({"nanzhu"}, {"nans"}, spNO).GameOver();
}

}  // namespace game
