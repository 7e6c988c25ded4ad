#pragma once

#include "engine/core/binder.h"

namespace game {

// The tap ring, made from the game-wide manager's template wherever a finger lifts: when it
// first becomes active it fades out and grows to its full scale, then destroys itself. Its
// starting scale and look come from the template, whose image must let taps through (a
// ring still on screen must not catch the next tap).
class ClickQuan : public engine::Component {
    ENGINE_COMPONENT(ClickQuan, engine::Component)
public:
    static constexpr float kRingSeconds = 0.3f;

protected:
    void start() override;
};

}  // namespace game
