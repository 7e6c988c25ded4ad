#include "game/levels/group13/ma13.h"

#include <array>
#include <functional>

namespace game {
namespace {

// The walk: five steps of 0.5 s, from x = 312 to x = -112, 106 units a step, each with its
// picture.
struct WalkStep {
    std::shared_ptr<engine::Picture> Ma13::*picture;
    float x;
};
constexpr std::array<WalkStep, 5> kWalk{{
    {&Ma13::ma1, 312},
    {&Ma13::ma2, 206},
    {&Ma13::ma3, 100},
    {&Ma13::ma4, -6},
    {&Ma13::ma5, -112},
}};
constexpr float kWalkStepSeconds = 0.5f;

}  // namespace

void Ma13::PlayAction() {
    ConstainIdOnce(124, &Ma13::zou);
    ConstainIdOnce(125, &Ma13::langua);
}

void Ma13::zou() {
    withTheWand = true;
    zou1();
}

void Ma13::langua() {
    withTheWand = false;
    zou1();
}

void Ma13::zou1() {
    ma = GetObj("ma1");
    rect = GetObj("ma1");
    walk(0);
}

// One step of the walk, then the next. Each walk keeps its own place: the wand and the pumpkin
// may each start one while the other is under way.
void Ma13::walk(size_t stepIndex) {
    const WalkStep& walkStep = kWalk[stepIndex];
    setPicture(ma, this->*walkStep.picture);
    moveX(rect, walkStep.x, kWalkStepSeconds, Ease::Linear)
        .onComplete(stepIndex + 1 < kWalk.size()
                        ? std::function<void()>([this, stepIndex] { walk(stepIndex + 1); })
                        : step(&Ma13::zou6));
}

void Ma13::zou6() {
    CloseObj("ma1");
    OpenObj("matao");
    if (!withTheWand) {
        OpenObj("che");
        CloseObj("nvzhu");
        OpenObj({"nvzuo", "maju2"});
        CloseObj({"ma2", "nanzhu"});
        OpenObj("nanzuo");
        he = GetObj("he");
        isPulling = true;
        after(1, &Ma13::feili);
    } else {
        isOpen = true;
    }
}

// The strain: the carriage rocks to -33, 19 and -33 (1 s each); the fourth count collapses
// the horse.
void Ma13::feili() {
    ++strainMoveCount;
    setPicture("ma3", ma2);
    moveX(he, -33, 1, Ease::Linear).then(&Ma13::feili2);
}

void Ma13::feili2() {
    ++strainMoveCount;
    if (strainMoveCount >= 4) {
        endWith({"ma3"}, {"ruan"}, spNO2).GameOver();
        return;
    }
    setPicture("ma3", ma1);
    moveX(he, 19, 1, Ease::Linear).then(&Ma13::feili);
}

void Ma13::onClick() {
    if (isPulling) return;
    endWith({"nvzhu"}, {"nvzhuku"}, spNO).GameOver();
}

void Ma13::bind(engine::Binder<Ma13>& b) {
    b.field("ma1", &Ma13::ma1)
        .field("ma2", &Ma13::ma2)
        .field("ma3", &Ma13::ma3)
        .field("ma4", &Ma13::ma4)
        .field("ma5", &Ma13::ma5)
        .field("spNO", &Ma13::spNO)
        .field("spNO2", &Ma13::spNO2)
        .method("onClick", &Ma13::onClick);
}

}  // namespace game
