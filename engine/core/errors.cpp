/*
 * Runs a named step through runHotStep, building the name's string only on failure, and logs
 * errors.
 */
#include "engine/core/errors.h"

#include "engine/log/log.h"

namespace engine {

void logStepError(const std::string& what, const char* error) {
    Log::error(what + ": " + error);
}

bool runStep(std::string_view what, const std::function<void()>& step) {
    return runHotStep(step, [what] { return std::string(what); });
}

}  // namespace engine
