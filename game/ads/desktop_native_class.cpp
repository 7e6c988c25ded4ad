/*
 * Answers static calls through an inner DesktopNativeObject and static field reads from a fixed
 * map; an unknown field is logged first and then throws std::runtime_error.
 */
#include "game/ads/desktop_native_class.h"

#include <stdexcept>
#include <utility>

#include "engine/log/log.h"

namespace game {

// The name is copied first and moved second. This relies on name_ being declared before statics_,
// since members are initialised in declaration order.
DesktopNativeClass::DesktopNativeClass(
    std::string name, std::map<std::string, DesktopNativeObject::Method> staticMethods,
    std::map<std::string, engine::NativeValue> staticFields)
    : name_(name),
      statics_(std::move(name), std::move(staticMethods)),
      staticFields_(std::move(staticFields)) {}

engine::NativeValue DesktopNativeClass::invokeStatic(const std::string& method,
                                                     const engine::NativeArgs& args) {
    return statics_.call(method, args);
}

engine::NativeValue DesktopNativeClass::readStatic(const std::string& field) {
    engine::Log::info("native " + name_ + "." + field);
    auto found = staticFields_.find(field);
    if (found == staticFields_.end()) throw std::runtime_error(name_ + " has no field " + field);
    return found->second;
}

}  // namespace game
