/*
 * Hides the ornament and stops taps on the counter only after putIntoBar succeeds, so a refused
 * tap can be repeated.
 */
#include "game/levels/group20/fa_dian20.h"

namespace game {

void FaDian20::bind(engine::Binder<FaDian20>& b) {
    b.method("onClick", &FaDian20::onClick);
}

void FaDian20::onClick() {
    if (!putIntoBar("fashi")) return;
    CloseObj("fashi");
    CloseImageRaycast("fadian");
}

}  // namespace game
