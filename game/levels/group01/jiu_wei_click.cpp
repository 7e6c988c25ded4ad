#include "game/levels/group01/jiu_wei_click.h"

namespace game {

void JiuWeiClick::onClick() {
    CloseObj("jiuwei");
    OpenObj("shengqi");
    invoke("A", 0.5f);
}

void JiuWeiClick::A() {
    CloseObj("huo");
    invoke("B", 0.5f);
}

void JiuWeiClick::B() {
    OpenObj("huo");
    setPicture("failed2", spNO);
    GameOver();
}

}  // namespace game
