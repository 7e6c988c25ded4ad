#pragma once

#include "engine/app/engine.h"

namespace engine {

// Turns the real time between two presented frames into a number of game steps of
// Engine::kFixedStep (1/60 s), so a window runs the very steps a headless run does. A frame
// that took longer than kLongestFrame (a stall, a dragged window) counts as kLongestFrame: the
// game then falls behind the wall clock instead of jumping ahead, at most 3 steps a frame.
class FrameClock {
public:
    static constexpr double kStep = Engine::kFixedStep;
    static constexpr double kLongestFrame = 1.0 / 20;  // seconds

    int stepsFor(double realSeconds) {
        if (!(realSeconds > 0)) return 0;  // also refuses NaN
        owed_ += realSeconds < kLongestFrame ? realSeconds : kLongestFrame;
        // A frame a little short of a step still runs one (and owes it back), so a display
        // slightly faster than 60 Hz does not now and then show a frame without a step.
        const int steps = int((owed_ + kStep / 4) / kStep);
        owed_ -= steps * kStep;
        return steps;
    }

private:
    double owed_ = 0;  // real time not yet stepped; between -1/4 and 3/4 of a step
};

}  // namespace engine
