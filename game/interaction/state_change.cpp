#include "game/interaction/state_change.h"

namespace game {

void StateChange::Change() {
    if (isLocked()) return;
    CloseObj(showItem1);
    OpenObj(showItem2);
}

}  // namespace game
