/*
 * Turns a tap count into a table row and plays that row's catch as a chain of timed callbacks.
 * `rodInPlay` names the row for the whole chain and also bars new taps until wan2 clears it.
 */
#include "game/levels/group17/yu_gan17.h"

#include <array>

namespace game {

namespace {

// Rod, fish and the rod's dip (degrees) before its catch shows, by rod number - 1.
struct Catch {
    const char* rod;
    const char* fish;
    float dip;
};
constexpr std::array<Catch, 3> kCatches{{
    {"yugan1", "yu1", -4},
    {"yugan2", "yu2", -6.82f},
    {"yugan3", "yu3", -8.19f},
}};

}  // namespace

void YuGan17::bind(engine::Binder<YuGan17>& b) {
    b.method("onClick", &YuGan17::onClick);
}

std::string YuGan17::rod() const {
    // Needs `rodInPlay` between 1 and 3, as the index is one less; 0, the idle value, would fall
    // outside the table.
    return kCatches[size_t(rodInPlay - 1)].rod;
}

std::string YuGan17::fish() const {
    return kCatches[size_t(rodInPlay - 1)].fish;
}

float YuGan17::dip() const {
    return kCatches[size_t(rodInPlay - 1)].dip;
}

void YuGan17::onClick() {
    if (rodInPlay != 0) return;
    tapCount = tapCount + 1;
    if (tapCount > int(kCatches.size())) return;
    // The tap is already counted here: if tap 1 is refused the lock, tap 2 plays "yugan2" and the
    // first row is passed over.
    if (!takeLock()) return;
    rodInPlay = tapCount;
    CloseImageRaycast("yugan1");
    dong();
}

void YuGan17::dong() {
    wobbleCount = wobbleCount + 1;
    rotate(rod(), {0, 0, 4.75f}, 0.7f, Ease::Linear).then(&YuGan17::dong2);
}

void YuGan17::dong2() {
    wobbleCount = wobbleCount + 1;
    // Counts 1 and 3 are the swings to 4.75 degrees and 2 the return; at 4 the rod dips instead.
    if (wobbleCount >= 4)
        rotate(rod(), {0, 0, dip()}, 0.7f, Ease::Linear).then(&YuGan17::wan);
    else
        rotate(rod(), {0, 0, 0}, 0.7f, Ease::Linear).then(&YuGan17::dong);
}

void YuGan17::wan() {
    OpenObj(fish());
    after(1.3f, &YuGan17::wan2);
}

void YuGan17::wan2() {
    putIntoBar(fish());
    CloseObj(fish());
    rotate(rod(), {0, 0, 0}, 0.7f, Ease::Linear);
    wobbleCount = 0;
    OpenImageRaycast("yugan1");
    // Cleared only after the last rod() and fish() calls, which index by it.
    rodInPlay = 0;
    unlock();
}

}  // namespace game
