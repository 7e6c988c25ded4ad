/*
 * Item 113 fails the chapter within the drop's own handler: sq swaps the objects by name and ends
 * with spNO, with no delay.
 */
#include "game/levels/group10/gui10.h"

namespace game {

void Gui10::bind(engine::Binder<Gui10>& b) {
    b.field("spNO", &Gui10::spNO);
}

void Gui10::PlayAction() {
    ConstainIdOnce(113, &Gui10::sq);
}

void Gui10::sq() {
    CloseObj("gui");
    OpenObj("guisq");
    CloseObj("nvzhu");
    OpenObj("nvwu");
    endWith({"nanzhu"}, {"haipa"}, spNO).GameOver();
}

}  // namespace game
