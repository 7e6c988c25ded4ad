/*
 * Answers a tap and a PlayAction call alike, each starting its own one-frame routine with nothing
 * after the wait.
 */
#include "game/interaction/click_prop.h"

namespace game {

void ClickProp::onPointerClick(const engine::PointerEvent&) {
    startRoutine(Delety());
}

void ClickProp::PlayAction() {
    startRoutine(Delety());
}

engine::Routine ClickProp::Delety() {
    co_await engine::NextFrame{};
}

void ClickProp::bind(engine::Binder<ClickProp>& b) {
    b.method("PlayAction", &ClickProp::PlayAction);
}

}  // namespace game
