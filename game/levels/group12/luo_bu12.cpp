/*
 * Item 121 puts "yezi" into the bar and closes the scene object.
 */
#include "game/levels/group12/luo_bu12.h"

namespace game {

void LuoBu12::PlayAction() {
    ConstainIdOnce(121, &LuoBu12::luobu);
}

void LuoBu12::luobu() {
    putIntoBar("yezi");
    CloseObj("yezi");
}

}  // namespace game
