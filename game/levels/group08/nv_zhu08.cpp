/*
 * Item 107 starts one chain: mao, xiachu, fan and A run in turn, the first three swapping scene
 * objects by name and scheduling the next. The failure therefore comes 1.5 + 2 + 0.5 = 4 s after
 * the drop.
 */
#include "game/levels/group08/nv_zhu08.h"

namespace game {

void NvZhu08::PlayAction() {
    BaseProp::PlayAction();
    ConstainIdOnce(107, &NvZhu08::mao);
}

void NvZhu08::mao() {
    CloseObj("nvzhu");
    OpenObj("nvzhumao");
    after(1.5f, &NvZhu08::xiachu);
}

void NvZhu08::xiachu() {
    CloseObj("nvzhumao");
    OpenObj("nvzhuxiachu");
    after(2, &NvZhu08::fan);
}

void NvZhu08::fan() {
    CloseObj("nvzhuxiachu");
    OpenObj({"nvzhumao", "danfan"});
    CloseObj("xiangfa");
    OpenObj("pomie");
    after(0.5f, &NvZhu08::A);
}

void NvZhu08::A() {
    endWith({"pomie"}, {}, spNO).GameOver();
}

void NvZhu08::bind(engine::Binder<NvZhu08>& b) {
    b.field("spNO", &NvZhu08::spNO);
}

}  // namespace game
