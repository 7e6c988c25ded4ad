/*
 * Item 172 loses the level at once, whatever the bodyguard's flag says, swapping her picture.
 */
#include "game/levels/group23/mm23.h"

namespace game {

void MM23::bind(engine::Binder<MM23>& b) {
    b.field("spNO", &MM23::spNO);
}

void MM23::PlayAction() {
    ConstainIdOnce(172, &MM23::bukaixin);
}

void MM23::bukaixin() {
    endWith({"meimei"}, {"mmbk"}, spNO).GameOver();
}

}  // namespace game
