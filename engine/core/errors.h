#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A run-time data error: a missing object, a missing table entry, an unknown operation name.
// It abandons the current step only; every dispatch point catches it, logs it and goes on.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs one step of game logic (a frame update, an event handler, a routine step, a tween
// callback, a delayed call, a message). An error raised inside is logged with `what` naming
// the step, and the caller continues with the next step. Returns false when the step failed.
bool runStep(std::string_view what, const std::function<void()>& step);

}  // namespace engine
