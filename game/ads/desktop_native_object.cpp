#include "game/ads/desktop_native_object.h"

#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/log/log.h"

namespace game {

DesktopNativeObject::DesktopNativeObject(std::string name, std::map<std::string, Method> methods)
    : name_(std::move(name)), methods_(std::move(methods)) {}

std::string DesktopNativeObject::describeCall(const std::string& owner, const std::string& method,
                                              const engine::NativeArgs& args) {
    std::string line = owner + "." + method + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) line += ", ";
        std::visit(
            [&line](const auto& value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>)
                    line += std::to_string(value);
                else
                    line += value;
            },
            args[i]);
    }
    return line + ")";
}

engine::NativeValue DesktopNativeObject::invoke(const std::string& method,
                                                const engine::NativeArgs& args) {
    engine::Log::info("native " + describeCall(name_, method, args));
    auto found = methods_.find(method);
    if (found == methods_.end()) throw std::runtime_error(name_ + " has no method " + method);
    return found->second(args);
}

}  // namespace game
