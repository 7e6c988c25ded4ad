#include "game/levels/group05/nv_er05.h"

#include "game/levels/group05/xia_yu.h"

namespace game {

void NvEr05::PlayAction() {
    BaseProp::PlayAction();
    ConstainIdOnce(102, &NvEr05::san);
}

void NvEr05::san() {
    endWith({"nver"}, {"nversan"}, XiaYu::instance->isOpen ? spNO2 : spNO).GameOver();
}

void NvEr05::bind(engine::Binder<NvEr05>& b) {
    b.field("spNO", &NvEr05::spNO).field("spNO2", &NvEr05::spNO2);
}

}  // namespace game
