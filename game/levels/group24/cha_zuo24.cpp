/*
 * Turns item 179, used on the socket, into the bar item "shanyao".
 */
#include "game/levels/group24/cha_zuo24.h"

namespace game {

void ChaZuo24::PlayAction() {
    ConstainIdOnce(179, &ChaZuo24::shan);
}

void ChaZuo24::shan() {
    putIntoBar("shanyao");
}

}  // namespace game
