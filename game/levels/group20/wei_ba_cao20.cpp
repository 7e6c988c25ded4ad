/*
 * Uses c as the index of the next stalk, moving it on by one only when the bar had room.
 */
#include "game/levels/group20/wei_ba_cao20.h"

#include "game/inventory/item_pack.h"

namespace game {

void WeiBaCao20::bind(engine::Binder<WeiBaCao20>& b) {
    b.method("onClick", &WeiBaCao20::onClick);
}

void WeiBaCao20::onClick() {
    // Read before putIntoBar, since the put itself may fill the last slot.
    const bool barHasRoom = ItemPack::Instance->ItemPackNnm();
    if (c == 0 || c == 1) {
        const char* stalk = c == 0 ? "c1" : "c2";
        if (barHasRoom) {
            putIntoBar(stalk);
            CloseObj(stalk);
        } else {
            // Cancels the increment at the end: with c at 1, it goes to 0 and back to 1.
            c = c - 1;
        }
    } else if (c == 2) {
        putIntoBar("c3");  // also with a full bar: it shows the bar-full notice
        if (barHasRoom) {
            CloseObj("c3");
            CloseImageRaycast("caodian");
        } else {
            c = c - 1;
        }
    }
    c = c + 1;
}

}  // namespace game
