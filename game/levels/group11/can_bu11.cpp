/*
 * Item 116 ends the chapter within cheng, where MiFeng11's flag picks the win or the failure. Item
 * 118 starts a loop in which qian and hou start each other until squashCount stops it, and du then
 * fails the chapter.
 */
#include "game/levels/group11/can_bu11.h"

#include "game/levels/group11/mi_feng11.h"

namespace game {

void CanBu11::bind(engine::Binder<CanBu11>& b) {
    b.field("spYES", &CanBu11::spYES).field("spNO", &CanBu11::spNO).field("spNO2", &CanBu11::spNO2);
}

void CanBu11::PlayAction() {
    ConstainIdOnce(116, &CanBu11::cheng);
    ConstainIdOnce(118, &CanBu11::gua);
}

void CanBu11::cheng() {
    CloseObj({"nanzhu", "nvzhu"});
    OpenObj("canhe2");
    if (MiFeng11::instance->isOpen) {
        endWith({}, {"zuo"}, spYES).GameCompelete("二人野炊");
    } else {
        endWith({"nver"}, {"zuo", "nverzuo"}, spNO).GameOver("三人野炊");
    }
}

void CanBu11::gua() {
    CloseObj("nanzhu");
    OpenObj({"nanxiao", "caomie2"});
    qian();
}

void CanBu11::qian() {
    squashCount = squashCount + 1;
    scaleY("nanxiao", 0.9f, 0.3f, Ease::Linear).then(&CanBu11::hou);
}

void CanBu11::hou() {
    squashCount = squashCount + 1;
    // The count is 2 after the first squash, so he stretches back; qian makes it 3 and the next
    // hou 4, which ends the loop 0.9 s after the drop.
    if (squashCount == kBerriesEaten) {
        CloseObj("nanxiao");
        OpenObj("nanzuo");
        after(1.5f, &CanBu11::du);
    } else {
        scaleY("nanxiao", 1, 0.3f, Ease::Linear).then(&CanBu11::qian);
    }
}

void CanBu11::du() {
    endWith({"nanzuo", "caomie2"}, {"nanzhudu"}, spNO2).GameOver();
}

}  // namespace game
