/*
 * The tap swaps her objects at once and leaves the loss to a timer, so she is seen seated first.
 */
#include "game/levels/group15/yi_zi15.h"

namespace game {

void YiZi15::bind(engine::Binder<YiZi15>& b) {
    b.field("spNO", &YiZi15::spNO).method("onClick", &YiZi15::onClick);
}

void YiZi15::onClick() {
    CloseObj("nvzhu");
    OpenObj({"nvshu", "nvzuo"});
    after(1.3f, &YiZi15::bai);
}

void YiZi15::bai() {
    endWith({"nanzhu"}, {"nansq"}, spNO).GameOver();
}

}  // namespace game
