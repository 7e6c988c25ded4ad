/*
 * Gives each of three items its own ending. The pebble and the heart share the same 2 s flight and
 * differ in the object opened beside the bird and in the result, while the cherries end the level
 * without any flight.
 */
#include "game/levels/group19/ge_zi19.h"

namespace game {

void GeZi19::bind(engine::Binder<GeZi19>& b) {
    b.field("spYES", &GeZi19::spYES).field("spNO", &GeZi19::spNO).field("spNO2", &GeZi19::spNO2);
}

void GeZi19::PlayAction() {
    ConstainIdOnce(147, &GeZi19::baishi);
    ConstainIdOnce(148, &GeZi19::baiyin);
    ConstainIdOnce(149, &GeZi19::wc);
}

void GeZi19::baishi() {
    CloseObj("gezi");
    OpenObj({"fei", "daoshi"});
    if (!takeLock()) return;
    move("fei", {-177.4f, -73, 0}, 2, Ease::Linear).then(&GeZi19::baishi2);
}

// Ends with the level still locked: the failure panel takes over.
void GeZi19::baishi2() {
    endWith({"nanzhu"}, {"wenhao", "nance"}, spNO).GameOver();
}

// Needs no lock, since nothing moves before the failure.
void GeZi19::baiyin() {
    endWith({"gezi"}, {"gechi", "wenhao"}, spNO2).GameOver();
}

void GeZi19::wc() {
    CloseObj("gezi");
    OpenObj({"fei", "daoai"});
    if (!takeLock()) return;
    // Same target and time as in baishi, so the two flights look alike until the ending.
    move("fei", {-177.4f, -73, 0}, 2, Ease::Linear).then(&GeZi19::wan);
}

void GeZi19::wan() {
    unlock();
    endWith({"nanzhu"}, {"nanzhuxi"}, spYES).GameCompelete("白鸽送爱心");
}

}  // namespace game
