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

void logStepError(const std::string& what, const char* error);

// The same for the per-frame hot paths: `label()` builds the step's name only when it fails,
// and the step is called without a std::function.
template <class Step, class Label>
bool runHotStep(Step&& step, Label&& label) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        logStepError(label(), e.what());
    } catch (...) {
        logStepError(label(), "unknown error");
    }
    return false;
}

}  // namespace engine
