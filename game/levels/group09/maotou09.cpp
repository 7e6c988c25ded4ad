#include "game/levels/group09/maotou09.h"

namespace game {

void Maotou09::onClick() {
    OpenObj("huo");
    setPicture("failed2", spNO);
    GameOver();
}

}  // namespace game
