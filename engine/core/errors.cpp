#include "engine/core/errors.h"

#include "engine/log/log.h"

namespace engine {

bool runStep(std::string_view what, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        Log::error(std::string(what) + ": " + e.what());
    } catch (...) {
        Log::error(std::string(what) + ": unknown error");
    }
    return false;
}

}  // namespace engine
