/*
 * A tap fails the chapter at once, without testing the lock or any flag.
 */
#include "game/levels/group09/maotou09.h"

namespace game {

void Maotou09::onClick() {
    endWith({}, {"huo"}, spNO).GameOver();
}

void Maotou09::bind(engine::Binder<Maotou09>& b) {
    b.field("spNO", &Maotou09::spNO).method("onClick", &Maotou09::onClick);
}

}  // namespace game
