/*
 * Both drops fail the chapter: item 114 at once in deng, item 115 in two steps, with ban showing
 * the costume for 1.3 s before tao raises the ending.
 */
#include "game/levels/group10/nv_zhu10.h"

namespace game {

void NvZhu10::bind(engine::Binder<NvZhu10>& b) {
    b.field("spNO", &NvZhu10::spNO).field("spNO2", &NvZhu10::spNO2);
}

void NvZhu10::PlayAction() {
    ConstainIdOnce(114, &NvZhu10::deng);
    ConstainIdOnce(115, &NvZhu10::ban);
}

void NvZhu10::deng() {
    endWith({"nvzhu"}, {"nvzhum"}, spNO2).GameOver();
}

void NvZhu10::ban() {
    CloseObj({"nvzhu", "nanzhu"});
    OpenObj({"bangui", "haipa"});
    after(1.3f, &NvZhu10::tao);
}

void NvZhu10::tao() {
    endWith({"haipa"}, {"tao"}, spNO).GameOver("双马尾扮鬼");
}

}  // namespace game
