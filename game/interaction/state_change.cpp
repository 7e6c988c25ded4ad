/*
 * Swaps one scene object for another.
 */
#include "game/interaction/state_change.h"

namespace game {

void StateChange::Change() {
    if (isLocked()) return;
    // Closing comes first, so an object set in both fields ends up shown.
    CloseObj(showItem1);
    OpenObj(showItem2);
}

void StateChange::bind(engine::Binder<StateChange>& b) {
    b.field("showItem1", &StateChange::showItem1)
        .field("showItem2", &StateChange::showItem2)
        .method("Change", &StateChange::Change);
}

}  // namespace game
