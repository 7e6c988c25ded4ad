/*
 * Moves the tutorial's guide on once: the tap raises the shared progress from 1 to 2, so the next
 * tap does nothing.
 */
#include "game/levels/group25/san25.h"

#include "game/hints/tutorial.h"
#include "game/levels/group25/xia_yu25.h"

namespace game {

void San25::onClick() {
    if (XiaYu25::instance->i == 1) {
        XiaYu25::instance->i = 2;
        Tutorial::Instance->Next();
    }
}

void San25::bind(engine::Binder<San25>& b) {
    b.method("onClick", &San25::onClick);
}

}  // namespace game
