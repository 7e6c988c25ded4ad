#include "game/levels/group24/nv_zhu24.h"

namespace game {

void NvZhu24::bind(engine::Binder<NvZhu24>& b) {
    b.field("spYES", &NvZhu24::spYES)
        .field("spNO", &NvZhu24::spNO)
        .field("spNO2", &NvZhu24::spNO2)
        .field("spNO3", &NvZhu24::spNO3);
}

void NvZhu24::PlayAction() {
    ConstainIdOnce(177, &NvZhu24::bai2);
    ConstainIdOnce(178, &NvZhu24::bai);
    ConstainIdOnce(179, &NvZhu24::bai3);
    ConstainIdOnce(180, &NvZhu24::shan);
}

// Each outfit but the couple's: both leads leave the stage for a picture of her in it.
void NvZhu24::bai2() {
    endWith({"nanzhu", "nvzhu"}, {"nans", "nvku"}, spNO2).GameOver();
}

void NvZhu24::bai() {
    endWith({"nanzhu", "nvzhu"}, {"nans", "nvgupu"}, spNO).GameOver("变装舞会");
}

void NvZhu24::bai3() {
    endWith({"nanzhu", "nvzhu"}, {"nans", "nvcku"}, spNO3).GameOver("彩虹裙");
}

void NvZhu24::shan() {
    endWith({"nanzhu", "nvzhu"}, {"nvxiao", "nanxiao"}, spYES).GameCompelete("情侣装");
}

}  // namespace game
