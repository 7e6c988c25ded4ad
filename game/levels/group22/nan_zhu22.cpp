#include "game/levels/group22/nan_zhu22.h"

#include "game/levels/group22/dian_ge_ji22.h"
#include "game/levels/group22/nan_er22.h"

namespace game {

void NanZhu22::bind(engine::Binder<NanZhu22>& b) {
    b.field("spYES", &NanZhu22::spYES)
        .field("spNO", &NanZhu22::spNO)
        .field("spNO2", &NanZhu22::spNO2)
        .field("spNO3", &NanZhu22::spNO3);
}

NanZhu22::Lead NanZhu22::lead() const {
    return {"nanzhu", "nanchang", "nanmao"};
}

void NanZhu22::wrongSong() {
    GameOver("不合适的歌");
}

void NanZhu22::rightSong() {
    GameCompelete("合适的歌");
}

void NanZhu22::PlayAction() {
    ConstainIdOnce(160, &NanZhu22::chang);
    ConstainIdOnce(161, &NanZhu22::chang);
    ConstainIdOnce(162, &NanZhu22::mao);
}

void NanZhu22::chang() {
    const Lead names = lead();
    CloseObj(names.idle);
    OpenObj(names.singing);
    int& counter = NanEr22::instance->isOpen;
    const bool loveMode = DianGeJi22::instance->isfen;
    // Once the rival has walked off (counter 1) a song without love mode is already the
    // wrong song: any song without it ends the play, so the counter never reaches 2 on its
    // own and the ending would be out of reach.
    const bool rivalGone = counter == 1 || counter == 2;
    if (rivalGone && !loveMode) {
        setPicture("failed2", spNO2);
        wrongSong();
    } else if (counter == 3 && loveMode) {
        setPicture("success", spYES);
        rightSong();
    } else if (!loveMode) {
        endWith(spNO3).GameOver();
    }
    // In love mode before the duet is ready the lead only starts singing.
    counter = counter + 1;
}

void NanZhu22::mao() {
    const Lead names = lead();
    endWith({names.idle}, {names.withCat}, spNO).GameOver();
}

}  // namespace game
