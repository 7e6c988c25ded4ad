/*
 * Trips her and lets NvEr07::isOpen choose between a delayed win and an immediate failure.
 */
#include "game/levels/group07/nv_zhu07.h"

#include "game/levels/group07/nv_er07.h"

namespace game {

void NvZhu07::PlayAction() {
    BaseProp::PlayAction();
    ConstainIdOnce(105, &NvZhu07::shuai);
}

void NvZhu07::shuai() {
    CloseObj("nvzhu");
    OpenObj({"nvzhushuai", "texiao3", "shitou3"});
    if (NvEr07::instance->isOpen) {
        // The fall stays on view for 2 s before YES replaces it; the failing branch ends at once
        // and leaves the fallen picture up.
        after(2, &NvZhu07::YES);
    } else {
        endWith(spNO).GameOver("双马尾摔倒");
    }
}

void NvZhu07::YES() {
    endWith({"nvzhushuai", "texiao3", "nanzhu"}, {"funv"}, spYES).GameCompelete();
}

void NvZhu07::bind(engine::Binder<NvZhu07>& b) {
    b.field("spYES", &NvZhu07::spYES).field("spNO", &NvZhu07::spNO);
}

}  // namespace game
