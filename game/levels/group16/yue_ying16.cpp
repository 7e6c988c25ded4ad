/*
 * Puts the scooped prop into the bar, then closes it in the scene without testing the outcome.
 */
#include "game/levels/group16/yue_ying16.h"

namespace game {

void YueYing16::PlayAction() {
    ConstainIdOnce(133, &YueYing16::yue);
}

void YueYing16::yue() {
    putIntoBar("daoyingyue");
    CloseObj("daoyingyue");
}

}  // namespace game
