#include "game/levels/group13/ma_che13.h"

#include <array>
#include <functional>

#include "game/levels/group13/ma13.h"

namespace game {
namespace {

// The seated leads look again this often for the horse walking up with the wand.
constexpr float kWaitForTheHorseSeconds = 0.1f;

// The ride: four steps of 0.5 s to x = -414, then 3.5 s off the screen to x = -1476, each
// with its picture on both horses.
struct RideStep {
    std::shared_ptr<engine::Picture> MaChe13::*picture;
    float x;
    float seconds;
};
constexpr std::array<RideStep, 5> kRide{{
    {&MaChe13::ma1, -106, 0.5f},
    {&MaChe13::ma2, -212, 0.5f},
    {&MaChe13::ma3, -308, 0.5f},
    {&MaChe13::ma4, -414, 0.5f},
    {&MaChe13::ma5, -1476, 3.5f},
}};

}  // namespace

void MaChe13::PlayAction() {
    ConstainIdOnce(125, &MaChe13::mache);
}

void MaChe13::mache() {
    OpenObj({"maju1", "maju2", "che"});
    CloseObj("nvzhu");
    OpenObj("nvzuo");
    after(1.3f, &MaChe13::shangche);
}

void MaChe13::shangche() {
    CloseObj("nanzhu");
    OpenObj("nanzuo");
    ma11 = GetObj("ma2");
    ma22 = GetObj("ma3");
    rect = GetObj("he");
    waitForTheHorse();
}

// The wand's walk takes 2.5 s and the seating 1.3 s: with the pumpkin given soon after the
// wand, the leads sit down before the horse is there. Had they not waited for it, the
// carriage would never leave.
void MaChe13::waitForTheHorse() {
    if (Ma13::instance->isOpen)
        zou1();
    else if (Ma13::instance->isComingWithTheWand())
        after(kWaitForTheHorseSeconds, &MaChe13::waitForTheHorse);
}

void MaChe13::bothHorses(const Sprite& picture) {
    setPicture(ma11, picture);
    setPicture(ma22, picture);
}

void MaChe13::zou1() {
    Ma13::instance->isPulling = true;
    ride(0);
}

// One step of the ride, then the next; a second pumpkin while one rides starts a ride of
// its own.
void MaChe13::ride(size_t stepIndex) {
    const RideStep& rideStep = kRide[stepIndex];
    bothHorses(this->*rideStep.picture);
    moveX(rect, rideStep.x, rideStep.seconds, Ease::Linear)
        .onComplete(stepIndex + 1 < kRide.size()
                        ? std::function<void()>([this, stepIndex] { ride(stepIndex + 1); })
                        : step(&MaChe13::chengg));
}

void MaChe13::chengg() {
    endWith(spYES).GameCompelete("同坐马车");
}

void MaChe13::bind(engine::Binder<MaChe13>& b) {
    b.field("ma1", &MaChe13::ma1)
        .field("ma2", &MaChe13::ma2)
        .field("ma3", &MaChe13::ma3)
        .field("ma4", &MaChe13::ma4)
        .field("ma5", &MaChe13::ma5)
        .field("spYES", &MaChe13::spYES);
}

}  // namespace game
