/*
 * Item 172 wins or loses by the flag BaoBiao23 holds at that moment.
 */
#include "game/levels/group23/nan_zhu23.h"

#include "game/levels/group23/bao_biao23.h"

namespace game {

void NanZhu23::bind(engine::Binder<NanZhu23>& b) {
    b.field("spYES", &NanZhu23::spYES).field("spNO", &NanZhu23::spNO);
}

void NanZhu23::PlayAction() {
    ConstainIdOnce(172, &NanZhu23::kaixin);
}

void NanZhu23::kaixin() {
    // Set when the walk ends, not when item 171 is given.
    if (BaoBiao23::instance->isOpen) {
        endWith({"nvzhu", "nanzhu"}, {"nankai", "nvkai"}, spYES).GameCompelete("小黄鸭");
    } else {
        endWith({"nanzhu"}, {"nansq"}, spNO).GameOver();
    }
}

}  // namespace game
