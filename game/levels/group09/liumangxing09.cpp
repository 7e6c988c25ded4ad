#include "game/levels/group09/liumangxing09.h"

namespace game {

void liumangxing09::onClick() {
    moveX("naner", -1045, 3, Ease::Linear);
}

}  // namespace game
