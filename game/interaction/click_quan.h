#pragma once

#include "engine/core/binder.h"
#include "engine/core/math.h"

namespace game {

// The tap ring, made from the game-wide manager's template wherever a finger lifts: when it
// first becomes active it fades out and grows to its full scale, then destroys itself. Its
// starting scale and look come from the template, whose image must let taps through (a
// ring still on screen must not catch the next tap).
//
// While a level's sequence runs and the level takes no taps (`UIGameManager::isBusy`), the
// ring says so instead: grey, it starts at full size and shrinks away, slower, so the player
// learns to wait rather than tap again.
class ClickQuan : public engine::Component {
    ENGINE_COMPONENT(ClickQuan, engine::Component)
public:
    static constexpr float kRingSeconds = 0.3f;
    static constexpr float kBusyRingSeconds = 0.5f;
    static constexpr float kBusyRingEndScale = 0.25f;                  // of the full size
    static constexpr engine::Color kBusyTint{0.66f, 0.62f, 0.64f, 1};  // the style's deep grey

protected:
    void start() override;
};

}  // namespace game
