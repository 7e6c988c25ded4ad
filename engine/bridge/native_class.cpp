/*
 * Wraps the public calls around the protected hooks that implementations override, so that a C++
 * exception from a hook ends as a log line and an empty value.
 */
#include "engine/bridge/native_class.h"

#include <exception>

#include "engine/log/log.h"

namespace engine {
namespace {

// Runs one native call; whatever it throws is logged under `what` and turned into none.
template <typename Call>
NativeValue guarded(const std::string& what, Call&& call) {
    try {
        return call();
    } catch (const std::exception& failure) {
        Log::error("native " + what + " failed: " + failure.what());
    } catch (...) {
        Log::error("native " + what + " failed with an unknown exception");
    }
    // Builds the variant's first alternative, std::monostate, which callers read as none.
    return {};
}

}  // namespace

NativeValue NativeObject::call(const std::string& method, const NativeArgs& args) {
    // Capturing by reference is enough, because guarded() runs the lambda before it returns.
    return guarded("call " + method, [&] { return invoke(method, args); });
}

NativeValue NativeClass::callStatic(const std::string& method, const NativeArgs& args) {
    return guarded("static call " + method, [&] { return invokeStatic(method, args); });
}

NativeValue NativeClass::getStatic(const std::string& field) {
    return guarded("static field " + field, [&] { return readStatic(field); });
}

}  // namespace engine
