#include "game/hints/show_tip.h"

namespace game {

void ShowTIp::Show() {
    getTip->OpenTip();
}

}  // namespace game
