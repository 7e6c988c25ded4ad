#include "game/levels/group01/jiu_wei_click.h"

namespace game {

void JiuWeiClick::onClick() {
    // "shengqi" is the cook, angry, in the place of "dianzhang1".
    CloseObj({"jiuwei", "dianzhang1"});
    OpenObj("shengqi");
    after(0.5f, &JiuWeiClick::A);
}

void JiuWeiClick::A() {
    CloseObj("huo");
    after(0.5f, &JiuWeiClick::B);
}

void JiuWeiClick::B() {
    endWith({}, {"huo"}, spNO).GameOver();
}

void JiuWeiClick::bind(engine::Binder<JiuWeiClick>& b) {
    b.field("spNO", &JiuWeiClick::spNO).method("onClick", &JiuWeiClick::onClick);
}

}  // namespace game
