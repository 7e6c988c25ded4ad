/*
 * Dresses her or ends the level, depending on the item. san and lofu just store the outfit for
 * TaiYang to read later, so the later of the two drops counts.
 */
#include "game/levels/group04/nv_zhu04.h"

namespace game {

void NvZhu04::PlayAction() {
    ConstainIdOnce(151, &NvZhu04::san);
    ConstainIdOnce(150, &NvZhu04::lofu);
    ConstainIdOnce(152, &NvZhu04::qiao);
}

void NvZhu04::san() {
    CloseObj("nvzhu");
    OpenObj("nvzhusan");
    outfit = kParasol;
}

void NvZhu04::lofu() {
    CloseObj({"nvzhu", "san"});
    OpenObj("nvzhulo");
    outfit = kSwimsuit;
}

void NvZhu04::qiao() {
    // "ronghua" is listed beside "bingkuai" because TaiYang may already have melted the block.
    endWith({"bingkuai", "nvzhu", "ronghua"}, {"suibing", "nvzhuda"}, spNO).GameOver();
}

void NvZhu04::bind(engine::Binder<NvZhu04>& b) {
    b.field("spNO", &NvZhu04::spNO);
}

}  // namespace game
