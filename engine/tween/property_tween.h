#pragma once

#include "engine/tween/tween_property.h"
#include "engine/tween/tween_state.h"

namespace engine {

// A tween of some channels of one property (a move, scale, size, rotation, colour or fade)
// from the value they have when it starts to `to`. With `shortestWay`, each channel is an
// angle in degrees that turns by at most half a turn, either way, to reach its end.
class PropertyTween : public TweenState {
public:
    PropertyTween(Tracked& target, GameObject& object, const TweenProperty& property,
                  unsigned channels, Channels to, bool shortestWay, float seconds);

protected:
    void begin() override;
    void apply(float share) override;
    void end() override;

private:
    bool drives(int channel) const { return channels_ & (1u << channel); }
    // Writes the driven channels; the others keep their current values.
    void write(const Channels& driven);

    const TweenProperty& property_;
    unsigned channels_;
    bool shortestWay_;
    Channels to_;      // the end values, as asked for
    Channels from_;    // read when it starts
    Channels toward_;  // the end values the way goes to (a shortest turn may pass 360)
};

}  // namespace engine
