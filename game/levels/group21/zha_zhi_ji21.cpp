/*
 * Records the dropped fruit, picks an outcome from it and from NvZhu21's `bian`, and passes that
 * outcome as the callback of the hop. The three juices meet in juice, which fills the bar and
 * raises NvZhu21's step count; the fourth outcome fails the level.
 */
#include "game/levels/group21/zha_zhi_ji21.h"

#include "game/levels/group21/nv_zhu21.h"

namespace game {

void ZhaZhiJi21::bind(engine::Binder<ZhaZhiJi21>& b) {
    b.field("spNO", &ZhaZhiJi21::spNO);
}

void ZhaZhiJi21::PlayAction() {
    ConstainIdOnce(158, &ZhaZhiJi21::zhaxhs1);
    ConstainIdOnce(159, &ZhaZhiJi21::zhaxhs2);
}

void ZhaZhiJi21::zhaxhs1() {
    fruit = 1;
    zhaxhs();
}

void ZhaZhiJi21::zhaxhs2() {
    fruit = 2;
    zhaxhs();
}

void ZhaZhiJi21::zhaxhs() {
    void (ZhaZhiJi21::*outcome)() = nullptr;
    // Read before the hop, so an outfit changed during its 1.4 s no longer affects the result.
    switch (NvZhu21::instance->bian) {
        case 0:
            outcome = &ZhaZhiJi21::breaks;
            break;
        case 1:
            // The fruit matters only in this case: with `bian` 1, fruit 2 gives orange juice,
            // while with 2 either fruit gives black.
            outcome = fruit == 1 ? &ZhaZhiJi21::tomatoJuice : &ZhaZhiJi21::orangeJuice;
            break;
        case 2:
            outcome = &ZhaZhiJi21::blackJuice;
            break;
        default:
            // Any other look leaves without a hop, so no null callback is passed on.
            return;
    }
    // The juicer hops twice, 20 units high, onto its place on the counter.
    jump("zhaziji", {-370, 37, 0}, 20, 2, 1.4f, Ease::Linear).then(outcome);
}

void ZhaZhiJi21::tomatoJuice() {
    juice("xhsz");
}

void ZhaZhiJi21::orangeJuice() {
    juice("chengzhi");
}

void ZhaZhiJi21::blackJuice() {
    juice("heizhi");
}

void ZhaZhiJi21::juice(const char* carrier) {
    putIntoBar(carrier);
    NvZhu21::instance->stepCount = NvZhu21::instance->stepCount + 1;
}

void ZhaZhiJi21::breaks() {
    endWith({"zhaziji"}, {"liekai"}, spNO).GameOver("双马尾女仆榨果汁");
}

}  // namespace game
