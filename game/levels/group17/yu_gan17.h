#pragma once

#include <cstdint>
#include <string>

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// The three fishing rods of scene group 17. Each tap counts (also while another sequence
// holds the lock) and picks the rod and fish of that number: the rod wobbles up, back and up
// again, dips, shows its fish for 1.3 s and puts it into the item bar. There are three: a
// fourth tap only counts. A tap during a catch changes nothing: the scene lets every rod take
// taps, and impatient taps that counted would use up the rods before the lobster has its two
// fish.
class YuGan17 : public BaseProp {
    ENGINE_COMPONENT(YuGan17, BaseProp)
public:
    std::int32_t tapCount = 0;     // taps so far: the rod and fish in play (1, 2 or 3)
    std::int32_t wobbleCount = 0;  // wobbles of the rod in play, back to 0 after each catch
    int rodInPlay = 0;  // the rod of the catch under way (`tapCount` at its tap), 0: none

    // Tap on the rods.
    void onClick();
    void dong();
    void dong2();
    void wan();
    void wan2();

    static void bind(engine::Binder<YuGan17>& b);

private:
    std::string rod() const;
    std::string fish() const;
    float dip() const;
};

}  // namespace game
