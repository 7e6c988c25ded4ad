#include "game/levels/group19/ying_tao19.h"

namespace game {

void YingTao19::bind(engine::Binder<YingTao19>& b) {
    b.method("onClick", &YingTao19::onClick);
}

// The cherries are hidden even when a full bar refused them.
void YingTao19::onClick() {
    putIntoBar("yingtao");
    CloseObj("yingtao");
    CloseImageRaycast("huapen");
}

}  // namespace game
