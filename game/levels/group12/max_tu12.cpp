/*
 * Keeps an endless breathing loop going, dong and dong2 starting each other, beside two drops:
 * item 120 fails the chapter through tao and bai, item 122 only changes state.
 */
#include "game/levels/group12/max_tu12.h"

namespace game {

void MaxTu12::bind(engine::Binder<MaxTu12>& b) {
    b.field("Maxtu", &MaxTu12::Maxtu).field("spNO", &MaxTu12::spNO);
}

void MaxTu12::start() {
    dong();  // no BaseProp::start(): the scene data tags the object
}

void MaxTu12::PlayAction() {
    ConstainIdOnce(120, &MaxTu12::tao);
    ConstainIdOnce(122, &MaxTu12::chi);
}

void MaxTu12::dong() {
    scaleX(Maxtu, 0.9f, 2, Ease::Linear).then(&MaxTu12::dong2);
}

void MaxTu12::dong2() {
    scaleX(Maxtu, 1, 2, Ease::Linear).then(&MaxTu12::dong);
}

void MaxTu12::tao() {
    CloseObj({"shouji", "tuzi"});
    OpenObj({"tuziyao", "huo"});
    after(1.5f, &MaxTu12::bai);
}

void MaxTu12::bai() {
    endWith({"tuziyao", "huo", "nanzhu"}, {"tuzi", "nanzhuku"}, spNO).GameOver("手机被咬成两半");
}

// No ending is raised here: the win comes from a later tap on the phone, which reads this flag.
void MaxTu12::chi() {
    isOpen = true;
    CloseObj("tuzi");
}

}  // namespace game
