#include "game/levels/group14/jin_chong14.h"

namespace game {

void JinChong14::PlayAction() {
    ConstainIdOnce(130, &JinChong14::zhua);
}

// The bar may be full: the beetle flies off all the same.
void JinChong14::zhua() {
    putIntoBar("chongjin");
    CloseObj("chongjin");
}

}  // namespace game
