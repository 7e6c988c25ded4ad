#include "game/levels/group22/mao22.h"

namespace game {

void Mao22::PlayAction() {
    ConstainIdOnce(163, &Mao22::mao);
}

void Mao22::mao() {
    // The cat leaves the frame even when the bar is full and refuses it.
    putIntoBar("mao");
    CloseObj("mao");
    CloseImageRaycast("maohua");
}

}  // namespace game
