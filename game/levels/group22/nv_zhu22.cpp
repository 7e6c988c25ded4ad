/*
 * Replaces just the names and endings that the inherited chang and mao ask for.
 */
#include "game/levels/group22/nv_zhu22.h"

namespace game {

NanZhu22::Lead NvZhu22::lead() const {
    return {"nvzhu", "nvchang", "nvmao"};
}

void NvZhu22::wrongSong() {
    GameOver("沉迷吸猫");
}

void NvZhu22::rightSong() {
    GameCompelete();
}

}  // namespace game
