/*
 * Ends the level when the umbrella is dropped, with a picture chosen by whether it rains at that
 * moment. The object names come from the virtual looks(), so a subclass changes the character
 * without touching san.
 */
#include "game/levels/group05/nan_zhu05.h"

#include "game/levels/group05/xia_yu.h"

namespace game {

NanZhu05::Looks NanZhu05::looks() const {
    return {"nanzhu", "nanzhumeng"};
}

void NanZhu05::PlayAction() {
    BaseProp::PlayAction();
    ConstainIdOnce(102, &NanZhu05::san);
}

void NanZhu05::san() {
    const Looks names = looks();
    endWith({names.idle}, {names.withUmbrella}, XiaYu::instance->isOpen ? spNO2 : spNO).GameOver();
}

void NanZhu05::bind(engine::Binder<NanZhu05>& b) {
    b.field("spNO", &NanZhu05::spNO).field("spNO2", &NanZhu05::spNO2);
}

}  // namespace game
