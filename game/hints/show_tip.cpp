/*
 * Forwards a bound button press to the referenced hint panel's OpenTip.
 */
#include "game/hints/show_tip.h"

namespace game {

void ShowTIp::Show() {
    getTip->OpenTip();
}

void ShowTIp::bind(engine::Binder<ShowTIp>& b) {
    b.field("getTip", &ShowTIp::getTip).method("Show", &ShowTIp::Show);
}

}  // namespace game
